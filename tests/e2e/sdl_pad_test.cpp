// A gamepad moving Zibby in the real window: the SDL host in a virtual X
// server, a controller made up by SDL (sdl_pad_play), a returning player
// whose file has the joystick on. The window is photographed before and
// after he moves: build/shots/e2e/sdl_pad/playing.png and moved.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "menus/player_record.h"
#include "support/built_game.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Seen {
  bool found = false;
  int heroCol = 0, heroRow = 0, right = 0;
};

Seen seenAt(const std::string& log, const std::string& moment) {
  std::smatch match;
  Seen seen;
  if (std::regex_search(log, match, std::regex(moment + " heroCol (-?\\d+) heroRow (-?\\d+) right (\\d+)"))) {
    seen = {true, std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3])};
  }
  return seen;
}

TEST(SdlPad, TheGamepadMovesZibbyInTheWindow) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  lqtest::TempFolder saves("sdl_pad");
  PlayerRecord ann;
  ann.joystickOn = 1;
  uint8_t bytes[kPlayerRecordMax];
  const std::size_t size = writePlayerRecord(ann, bytes);
  std::ofstream(saves / "Ann.lq3", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));

  const fs::path shots = lqtest::buildDir() / "shots" / "e2e" / "sdl_pad";
  fs::remove_all(shots);
  fs::create_directories(shots);
  const fs::path log = saves / "log.txt";
  // No leak check in the helper: the X, D-Bus and OpenGL libraries keep
  // allocations of their own to the end.
  const std::string game = std::string(SDL_PAD_PLAY) + " --data " + lqtest::builtData("lq3").string() +
                           " c:" + saves.path().string() + " >" + log.string() + " 2>&1";
  // The window photographed as each moment is printed.
  std::string photographs;
  for (const char* moment : {"playing", "moved"}) {
    photographs += "for i in $(seq 1800); do grep -q " + std::string(moment) + " " + log.string() +
                   " && break; sleep 0.05; done; import -window root " + (shots / moment).string() +
                   ".png 2>/dev/null; ";
  }
  const std::string script = "timeout 90 " + game + " & pid=$!; " + photographs + "wait $pid";
  const std::string command =
      "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 "
      "1024x768x24' sh -c '" +
      script + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const std::string output = lqtest::readAll(log);
  const Seen playing = seenAt(output, "playing"), pushed = seenAt(output, "pushed");
  ASSERT_TRUE(playing.found && pushed.found) << output;
  EXPECT_EQ(playing.right, 0);
  EXPECT_EQ(pushed.right, 2) << "the stick pushed right";
  // Two seconds at twelve frames a second, a cell a frame.
  EXPECT_GE(pushed.heroCol, playing.heroCol + 10) << output;
  EXPECT_EQ(pushed.heroRow, playing.heroRow);
}

}  // namespace
