/*
 * Finds built programs and data under one build root, and copies or reads files there. Each path
 * starts from buildDir(), which asks the environment on every call, so a changed variable counts
 * at once.
 */
#include "built_game.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace lqtest {

fs::path buildDir() {
  const char* dir = std::getenv("LQ_BUILD_DIR");
  return dir && *dir ? fs::path(dir) : fs::path(LQ_DEFAULT_BUILD_DIR);
}

fs::path builtProgram(const std::string& episode) { return buildDir() / "src/episodes" / episode; }

fs::path builtData(const std::string& episode) { return buildDir() / "data" / episode; }

void copyBuiltData(const std::string& episode, const fs::path& directory) {
  for (const auto& entry : fs::directory_iterator(builtData(episode))) {
    const std::string name = entry.path().filename().string();
    const std::string extension = entry.path().extension().string();
    if (name[0] == '.' || extension == ".lq1" || extension == ".lq2" || extension == ".lq3") continue;
    // Without options copy_file throws when the name already exists, so the directory must be
    // there and hold none of these names.
    fs::copy_file(entry.path(), directory / name);
  }
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace lqtest
