// The programs as a user starts them: the built executables, headless, on
// data made for the test, with a script of key presses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "episode_data.h"

namespace {

struct Result {
  int exitCode = -1;
  std::string output;
};

std::string buildDir() {
  const char* dir = std::getenv("LQ_BUILD_DIR");
  return dir ? dir : ".";
}

Result runProgram(const std::string& program, const std::string& directory, const std::string& script,
                  const std::string& words = "") {
  std::string scriptFile = directory + "/script.txt";
  std::ofstream(scriptFile) << script;
  std::string command = buildDir() + "/src/episodes/" + program + " --headless --max-ticks 20000 --data '" + directory +
                        "' --script '" + scriptFile + "' " + words + " 2>&1";
  Result result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
  int status = ::pclose(pipe);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

long dumpedNumber(const std::string& file, const std::string& name) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::smatch match;
  std::string json = text.str();
  if (!std::regex_search(json, match, std::regex("\"" + name + "\"\\s*:\\s*(-?\\d+)"))) return -1000;
  return std::stol(match[1]);
}

TEST(RunAsUser, Lq3ShowsItsPicturesAndQEndsItWithTheNotice) {
  std::string dir = makeTestDirectory("user_lq3");
  writeEpisodeData(dir, "lq3");
  Result r = runProgram("lq3", dir,
                        "at 288 dump " + dir +
                            "/early.json\n"
                            "at 960 dump " +
                            dir +
                            "/later.json\n"
                            "at 1000 tap Q\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(dumpedNumber(dir + "/early.json", "storyState"), 1);  // the first picture, waiting for the second
  EXPECT_EQ(dumpedNumber(dir + "/later.json", "storyState"), 2);
  EXPECT_EQ(dumpedNumber(dir + "/later.json", "frameDelay"), 8);
  EXPECT_EQ(dumpedNumber(dir + "/later.json", "soundMode"), 2);  // the headless host has an FM card
  EXPECT_NE(r.output.find("║"), std::string::npos);
  EXPECT_EQ(r.output.find("Press any key"), std::string::npos);
}

TEST(RunAsUser, Lq3WithoutItsLibraryWaitsForAKeyThenShowsTheNotice) {
  std::string dir = makeTestDirectory("user_nolib");
  writeEpisodeData(dir, "lq3", {.libraries = false, .wordLibrary = false, .title = false});
  Result r = runProgram("lq3", dir, "at 480 tap Return\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(
      r.output.rfind("Cannot find lq3.1 in " + dir +
                         "\nCannot find the library file.  Please re-install program.lq3.1lq3.2\nPress any key\n╔",
                     0),
      0u)
      << r.output;
}

TEST(RunAsUser, Lq2OpensItsOwnFiles) {
  std::string dir = makeTestDirectory("user_lq2");
  writeEpisodeData(dir, "lq3");
  writeEpisodeData(dir, "lq2", {.libraries = false, .wordLibrary = false, .title = false});  // its song alone
  Result r = runProgram("lq2", dir, "at 96 tap Return\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(
      r.output.rfind(
          "Cannot find lq2.1 in " + dir + "\nCannot find the library file.  Please re-install program.lq2.1lq2.2\n", 0),
      0u)
      << r.output;
  EXPECT_NE(r.output.find("Episode 2"), std::string::npos);
}

TEST(RunAsUser, ATooLongSaveDirectoryIsRefused) {
  std::string dir = makeTestDirectory("user_long");
  Result r = runProgram("lq3", dir, "", "c:" + std::string(120, 'd'));
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("too long"), std::string::npos);
}

}  // namespace
