// The real program in a virtual X server, ended as a desktop ends it: the
// terminal it was started from gets the closing notice once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/built_game.h"
#include "support/temp_folder.h"

namespace {

// Counts matches that don't overlap: each search resumes past the end of the last match, so "aa"
// is counted once in "aaa". The part must not be empty, or the search would stay where it is.
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST(SdlNotice, TheTerminalGetsTheClosingNoticeOnce) {
  if (std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null") != 0)
    GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  lqtest::TempFolder saves("sdl_notice");
  const std::string log = (saves.path() / "log.txt").string();
  const std::string game = "env XDG_DATA_HOME=" + saves.path().string() + " " + lqtest::builtProgram("lq3").string() +
                           " --data " + lqtest::builtData("lq3").string() + " >" + log + " 2>/dev/null";
  // The signal goes to timeout, which passes it on to the game, and wait hands the status back as
  // the script's own.
  const std::string script = "timeout 60 " + game +
                             " & pid=$!; xdotool search --sync --name Lexiquest >/dev/null; sleep 0.5; "
                             "kill -TERM $pid; wait $pid";
  // The single quotes keep $! and $pid for the inner sh, so the script can hold no single quote
  // itself.
  const std::string command =
      "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1024x768x24' sh -c '" + script + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const std::string output = lqtest::readAll(log);
  EXPECT_EQ(occurrences(output, "╔"), 1u) << output;
}

}  // namespace
