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

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace lqtest
