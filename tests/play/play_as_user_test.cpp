// lq3 as a user plays it, headless on the built data: Zibby walks right,
// jumps under the first floor and bumps his head, walks on to the ladder
// and climbs; the dumps show his state as the keys move him. A recorded
// run replayed gives the same dumps and screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "support/built_game.h"
#include "support/dump.h"
#include "support/game_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using lqtest::Dump;
using lqtest::TempFolder;

// The built data in a folder of the run's own, which it may write in.
void copyData(const TempFolder& folder) { lqtest::copyBuiltData("lq3", folder.path()); }

// Runs lq3 on the script; "DIR" in it becomes the run's folder.
int play(const TempFolder& folder, std::string script) {
  script = std::regex_replace(script, std::regex("DIR"), folder.path().string());
  std::ofstream(folder / "script.txt") << script;
  lqtest::GameRun run;
  run.dataDir = folder.path();
  run.script = folder / "script.txt";
  run.maxTicks = 8000;
  return lqtest::runGame(run).exitCode;
}

// A new player, Ann, with the left figure and the story cut short by Esc;
// play begins after the first title card, at tick 3,769; a frame runs every
// 8 ticks.
const char* const kWalkJumpClimb =
    "at 3400 type ann\n"
    "at 3420 tap Return\n"
    "at 3440 tap Return\n"
    "at 3460 press Escape\nat 3469 tap Return\n"
    "at 3478 release Escape\n"
    "at 3893 press Right\n"
    "at 3943 dump DIR/walking.json\n"
    "at 3973 release Right\n"
    "at 3993 dump DIR/walked.json\n"
    "at 4093 press Up\n"
    "at 4109 dump DIR/rising.json\n"
    "at 4117 dump DIR/bumped.json\n"
    "at 4213 release Up\n"
    "at 4293 dump DIR/landed.json\n"
    "at 4393 press Right\n"
    "at 5131 release Right\n"
    "at 5133 dump DIR/ladder.json\n"
    "at 5193 press Up\n"
    "at 5233 dump DIR/climbing.json\n"
    "at 5241 dump DIR/climbing2.json\n"
    "at 5243 shot DIR/climbing.png\n"
    "at 5273 release Up\n"
    "at 5293 close\n";

TEST(PlayAsUser, ZibbyWalksJumpsBumpsHisHeadAndClimbs) {
  const TempFolder dir;
  copyData(dir);
  ASSERT_EQ(play(dir, kWalkJumpClimb), 0);

  const Dump walking(dir / "walking.json"), walked(dir / "walked.json");
  EXPECT_EQ(walking.number("heroFacing"), 0);
  EXPECT_GE(walking.number("heroFrame"), 3);  // the walking-right pictures
  EXPECT_LE(walking.number("heroFrame"), 8);
  EXPECT_EQ(walked.number("heroCol"), 4 + 10);  // a cell a frame for ten frames
  EXPECT_EQ(walked.number("heroRow"), 26);
  EXPECT_EQ(walked.number("heroFrame"), 2);  // standing, facing right

  const Dump rising(dir / "rising.json"), bumped(dir / "bumped.json");
  EXPECT_EQ(rising.number("heroRow"), 24);
  EXPECT_EQ(rising.number("heroFrame"), 10);
  EXPECT_EQ(rising.number("jumpCount"), 2);
  EXPECT_EQ(bumped.number("heroRow"), 24);  // the first floor is right above his head
  EXPECT_EQ(bumped.number("jumpCount"), 16);
  EXPECT_EQ(Dump(dir / "landed.json").number("heroRow"), 26);

  const Dump ladder(dir / "ladder.json"), climbing(dir / "climbing.json"), climbing2(dir / "climbing2.json");
  EXPECT_EQ(ladder.number("heroCol"), 106);
  EXPECT_GT(ladder.number("scrollX"), 80);  // the view followed him
  EXPECT_LT(climbing.number("heroRow"), 26);
  EXPECT_EQ(climbing2.number("heroRow"), climbing.number("heroRow") - 1);
  EXPECT_EQ(climbing.number("heroFrame") + climbing2.number("heroFrame"), 22 + 23);  // the two climbing pictures
  EXPECT_TRUE(fs::exists(dir / "climbing.png"));
}

TEST(PlayAsUser, TheSameKeysReplayedGiveTheSameDumpsAndScreens) {
  std::map<std::string, std::string> first;
  for (int run = 0; run < 2; ++run) {
    const TempFolder dir("run" + std::to_string(run));
    copyData(dir);
    ASSERT_EQ(play(dir, kWalkJumpClimb), 0);
    for (const char* file : {"walked.json", "bumped.json", "ladder.json", "climbing2.json", "climbing.png"}) {
      std::string bytes = lqtest::readAll(dir / file);
      bytes = std::regex_replace(bytes, std::regex(dir.path().string()), "DIR");  // the directory differs
      ASSERT_FALSE(bytes.empty()) << file;
      if (run == 0)
        first[file] = bytes;
      else
        EXPECT_TRUE(bytes == first[file]) << file << " differs";
    }
  }
}

}  // namespace
