// The real program where no window can be opened, started from a bare
// terminal: what it says is its own, one line a thing, nothing of the
// libraries it tries on the way.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/built_game.h"
#include "support/game_run.h"

namespace {

bool ours(const std::string& line) {
  for (const char* start : {"No window can be opened (", "No sound device: "}) {
    if (line.rfind(start, 0) == 0) return true;
  }
  return false;
}

TEST(SdlNoDisplay, OnlyTheProgramsOwnLinesReachTheTerminal) {
  const lqtest::GameResult result = lqtest::runProgram(
      {"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "WAYLAND_SOCKET", "-u", "XDG_RUNTIME_DIR", "-u",
       "SDL_VIDEODRIVER", lqtest::builtProgram("lq3").string(), "--data", lqtest::builtData("lq3").string()});
  EXPECT_EQ(result.exitCode, 255) << result.both();
  EXPECT_EQ(result.output.rfind("Do not detect EGA video.\n", 0), 0u) << result.output;
  std::istringstream errors(result.errors);
  std::vector<std::string> lines;
  for (std::string line; std::getline(errors, line);) lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().rfind("No window can be opened (", 0), 0u) << result.errors;
  for (const std::string& line : lines) EXPECT_TRUE(ours(line)) << line;
}

}  // namespace
