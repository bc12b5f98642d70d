// lq3 as a user plays it, headless on the built data: Zibby walks right,
// jumps under the first floor and bumps his head, walks on to the ladder
// and climbs; the dumps show his state as the keys move him. A recorded
// run replayed gives the same dumps and screenshots.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string buildDir() {
  const char* dir = std::getenv("LQ_BUILD_DIR");
  return dir ? dir : ".";
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The built data in a directory of the run's own, which it may write in.
fs::path freshData(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("lq_play_" + std::to_string(::getpid()) + "_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const auto& entry : fs::directory_iterator(buildDir() + "/data/lq3"))
    fs::copy_file(entry.path(), dir / entry.path().filename());
  return dir;
}

// Runs lq3 on the script; "DIR" in it becomes the run's directory.
int play(const fs::path& dir, std::string script) {
  script = std::regex_replace(script, std::regex("DIR"), dir.string());
  std::ofstream(dir / "script.txt") << script;
  const std::string command = buildDir() + "/src/episodes/lq3 --headless --max-ticks 8000 --data '" + dir.string() +
                              "' --script '" + (dir / "script.txt").string() + "' > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

long number(const fs::path& dump, const std::string& name) {
  std::smatch match;
  const std::string json = readAll(dump);
  if (!std::regex_search(json, match, std::regex("\"" + name + "\"\\s*:\\s*(-?\\d+)"))) return -1000;
  return std::stol(match[1]);
}

// A new player, Ann, with the left figure and the story cut short by Esc;
// play begins after the first title card, at tick 3,761; a frame runs every
// 8 ticks.
const char* const kWalkJumpClimb =
    "at 3400 type ann\n"
    "at 3420 tap Return\n"
    "at 3440 tap Return\n"
    "at 3460 press Escape\n"
    "at 3470 release Escape\n"
    "at 3885 press Right\n"
    "at 3935 dump DIR/walking.json\n"
    "at 3965 release Right\n"
    "at 3985 dump DIR/walked.json\n"
    "at 4085 press Up\n"
    "at 4101 dump DIR/rising.json\n"
    "at 4109 dump DIR/bumped.json\n"
    "at 4205 release Up\n"
    "at 4285 dump DIR/landed.json\n"
    "at 4385 press Right\n"
    "at 5123 release Right\n"
    "at 5125 dump DIR/ladder.json\n"
    "at 5185 press Up\n"
    "at 5225 dump DIR/climbing.json\n"
    "at 5233 dump DIR/climbing2.json\n"
    "at 5235 shot DIR/climbing.png\n"
    "at 5265 release Up\n"
    "at 5285 close\n";

TEST(PlayAsUser, ZibbyWalksJumpsBumpsHisHeadAndClimbs) {
  const fs::path dir = freshData("walk");
  ASSERT_EQ(play(dir, kWalkJumpClimb), 0);

  const fs::path walking = dir / "walking.json", walked = dir / "walked.json";
  EXPECT_EQ(number(walking, "heroFacing"), 0);
  EXPECT_GE(number(walking, "heroFrame"), 3);  // the walking-right pictures
  EXPECT_LE(number(walking, "heroFrame"), 8);
  EXPECT_EQ(number(walked, "heroCol"), 4 + 10);  // a cell a frame for ten frames
  EXPECT_EQ(number(walked, "heroRow"), 26);
  EXPECT_EQ(number(walked, "heroFrame"), 2);  // standing, facing right

  const fs::path rising = dir / "rising.json", bumped = dir / "bumped.json";
  EXPECT_EQ(number(rising, "heroRow"), 24);
  EXPECT_EQ(number(rising, "heroFrame"), 10);
  EXPECT_EQ(number(rising, "jumpCount"), 2);
  EXPECT_EQ(number(bumped, "heroRow"), 24);  // the first floor is right above his head
  EXPECT_EQ(number(bumped, "jumpCount"), 16);
  EXPECT_EQ(number(dir / "landed.json", "heroRow"), 26);

  const fs::path ladder = dir / "ladder.json", climbing = dir / "climbing.json", climbing2 = dir / "climbing2.json";
  EXPECT_EQ(number(ladder, "heroCol"), 106);
  EXPECT_GT(number(ladder, "scrollX"), 80);  // the view followed him
  EXPECT_LT(number(climbing, "heroRow"), 26);
  EXPECT_EQ(number(climbing2, "heroRow"), number(climbing, "heroRow") - 1);
  EXPECT_EQ(number(climbing, "heroFrame") + number(climbing2, "heroFrame"), 22 + 23);  // the two climbing pictures
  EXPECT_TRUE(fs::exists(dir / "climbing.png"));
  fs::remove_all(dir);
}

TEST(PlayAsUser, TheSameKeysReplayedGiveTheSameDumpsAndScreens) {
  std::map<std::string, std::string> first;
  for (int run = 0; run < 2; ++run) {
    const fs::path dir = freshData("again" + std::to_string(run));
    ASSERT_EQ(play(dir, kWalkJumpClimb), 0);
    for (const char* file : {"walked.json", "bumped.json", "ladder.json", "climbing2.json", "climbing.png"}) {
      std::string bytes = readAll(dir / file);
      bytes = std::regex_replace(bytes, std::regex(dir.string()), "DIR");  // the directory differs
      ASSERT_FALSE(bytes.empty()) << file;
      if (run == 0)
        first[file] = bytes;
      else
        EXPECT_TRUE(bytes == first[file]) << file << " differs";
    }
    fs::remove_all(dir);
  }
}

}  // namespace
