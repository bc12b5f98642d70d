#include "played_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace e2e {

namespace {

std::string buildDir() {
  const char* dir = std::getenv("LQ_BUILD_DIR");
  return dir ? dir : ".";
}

}  // namespace

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Dump::Dump(const fs::path& file) {
  const std::string json = readAll(file);
  const std::regex entry("\"([^\"]+)\"\\s*:\\s*(\"[^\"]*\"|-?\\d+)");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), entry); it != std::sregex_iterator(); ++it)
    values_[(*it)[1]] = (*it)[2];
}

long Dump::number(const std::string& name) const {
  auto found = values_.find(name);
  if (found == values_.end() || found->second.empty() || found->second[0] == '"') return -1000;
  return std::stol(found->second);
}

std::string Dump::text(const std::string& name) const {
  auto found = values_.find(name);
  if (found == values_.end() || found->second.size() < 2 || found->second[0] != '"') return "";
  return found->second.substr(1, found->second.size() - 2);
}

PlayedRun play(const std::string& script, const std::string& run, const std::map<std::string, fs::path>& extraData,
               const std::string& arguments) {
  PlayedRun result;
  result.dir = fs::temp_directory_path() / ("lq_e2e_" + std::to_string(::getpid()) + "_" + run);
  result.shots = fs::path(buildDir()) / "shots" / "e2e" / run;
  fs::remove_all(result.dir);
  fs::remove_all(result.shots);
  fs::create_directories(result.dir);
  fs::create_directories(result.shots);
  for (const auto& entry : fs::directory_iterator(buildDir() + "/data/lq3"))
    fs::copy_file(entry.path(), result.dir / entry.path().filename());
  for (const auto& [name, source] : extraData)
    fs::copy_file(source, result.dir / name, fs::copy_options::overwrite_existing);

  std::string text = readAll(fs::path(LQ_E2E_SCRIPTS) / script);
  text = std::regex_replace(text, std::regex("\\bDIR\\b"), result.dir.string());
  text = std::regex_replace(text, std::regex("\\bSHOTS\\b"), result.shots.string());
  const fs::path scriptFile = result.dir / "script.txt";
  std::ofstream(scriptFile) << text;

  const std::string command = buildDir() + "/src/episodes/lq3 --headless --max-ticks 30000 --data '" +
                              result.dir.string() + "' --script '" + scriptFile.string() + "' " +
                              std::regex_replace(arguments, std::regex("\\bDIR\\b"), result.dir.string()) + " > '" +
                              (result.dir / "output.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace e2e
