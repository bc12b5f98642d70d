#pragma once
// Where this build keeps the programs and the data it built.
#include <filesystem>
#include <string>

namespace lqtest {

namespace fs = std::filesystem;

// The build tree: LQ_BUILD_DIR when set (ctest sets it), else the tree this
// test was built in.
fs::path buildDir();
// The built program of an episode ("lq3", "lq2").
fs::path builtProgram(const std::string& episode);
// The directory with an episode's built data files.
fs::path builtData(const std::string& episode);
// Copies the episode's built data into `directory`: the files the build
// made, not the player and high-score files a game played there left.
void copyBuiltData(const std::string& episode, const fs::path& directory);

std::string readAll(const fs::path& file);  // empty when it cannot be read

}  // namespace lqtest
