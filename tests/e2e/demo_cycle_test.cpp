// The menu's demo cycle on the built data of both episodes: "Run demo"
// plays every recording of the episode's demo list in turn, with the title
// and story pictures between them, and each comes to the end that the bot's
// own play of it came to (content/<episode>/demo_settings.txt), in every
// round and after any play before it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/built_game.h"
#include "support/dump.h"
#include "support/game_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct DemoEnd {
  int level = -1, bytes = 0, words = 0, books = 0;
  bool exit = false;
};

// The ends the settings file gives, in the demo list's order.
std::vector<DemoEnd> endsOfSettings(const std::string& episode) {
  std::ifstream in(fs::path(LQ_SOURCE_DIR) / "content" / episode / "demo_settings.txt");
  const std::regex line(
      R"(\S+ level (\d+) seed \d+ budget \d+ end (exit|caught|end) after (\d+) bytes: (\d+) words, (\d+) books)");
  std::vector<DemoEnd> ends;
  std::smatch m;
  for (std::string text; std::getline(in, text);)
    if (std::regex_match(text, m, line))
      ends.push_back({std::stoi(m[1]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), m[2] == "exit"});
  return ends;
}

// The last frame of each demo in the trace: a demo's frames run from a
// level start (demoFrame 0) while demoMode is set.
std::vector<DemoEnd> endsOfTrace(const fs::path& trace) {
  std::ifstream in(trace);
  const std::regex value(R"(\b(demoMode|levelIndex|demoFrame|matchCount|booksCollected|exitState)=(-?\d+))");
  std::map<std::string, int> now;
  std::vector<DemoEnd> ends;
  int lastFrame = -1;
  for (std::string text; std::getline(in, text);) {
    for (std::sregex_iterator at(text.begin(), text.end(), value), end; at != end; ++at)
      now[(*at)[1]] = std::stoi((*at)[2]);
    if (now["demoMode"] != 1) continue;
    if (now["demoFrame"] < lastFrame || ends.empty() || ends.back().level != now["levelIndex"]) ends.push_back({});
    lastFrame = now["demoFrame"];
    DemoEnd& demo = ends.back();
    demo.level = now["levelIndex"];
    demo.exit = now["exitState"] == 2;
    demo.bytes = now["demoFrame"] + (demo.exit ? 1 : 0);  // the exit's own frame keeps its byte
    demo.words = now["matchCount"];
    demo.books = now["booksCollected"];
  }
  return ends;
}

// How the cycle is reached, and how many rounds of the demo list it plays.
struct CycleStart {
  const char* name;
  const char* keys;  // from the menu the story's end leaves
  int rounds;
};

// Play before the demo changes what a level takes over from the one before
// it (the Murkles' move timers, the fallers), and so does every round of the
// cycle; each recording must still come to its own end.
const CycleStart kStarts[] = {
    {"StraightFromTheMenu", "at 3460 tap Escape\nat 3500 tap R\n", 1},
    {"AfterSomePlayTwoRounds",
     "at 3460 tap Escape\nat 3500 tap P\nat 3700 press Right\nat 4100 release Right\nat 4200 press Right\n"
     "at 4300 tap Up\nat 4500 release Right\nat 4600 tap Escape\nat 4700 tap R\n",
     2},
};

void PrintTo(const CycleStart& start, std::ostream* out) { *out << start.name; }

class DemoCycle : public testing::TestWithParam<std::tuple<const char*, CycleStart>> {};

INSTANTIATE_TEST_SUITE_P(Episodes, DemoCycle,
                         testing::Combine(testing::Values("lq3", "lq2"), testing::ValuesIn(kStarts)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

TEST_P(DemoCycle, RunDemoPlaysEveryRecordingToTheBotsEnd) {
  const std::string episode = std::get<0>(GetParam());
  const CycleStart& start = std::get<1>(GetParam());
  std::vector<DemoEnd> expected;
  for (int round = 0; round < start.rounds; ++round)
    for (const DemoEnd& demo : endsOfSettings(episode)) expected.push_back(demo);
  ASSERT_FALSE(expected.empty());
  lqtest::TempFolder folder("demo_cycle_" + episode + "_" + start.name);
  lqtest::copyBuiltData(episode, folder.path());
  // A new player, the story cut short, then the start's keys; the cycle runs
  // until the game is closed after the last recording and its pictures.
  int64_t ticks = 4800;
  for (const DemoEnd& demo : expected) ticks += 8 * demo.bytes + 6500;
  std::ofstream(folder.path() / "script.txt") << "at 3400 type ann\nat 3420 tap Return\nat 3440 tap Return\n"
                                              << start.keys << "at " << ticks << " close\n";
  lqtest::GameRun game;
  game.episode = episode;
  game.dataDir = folder.path();
  game.script = folder.path() / "script.txt";
  game.trace = folder.path() / "trace.txt";
  game.maxTicks = ticks + 100;
  const lqtest::GameResult result = lqtest::runGame(game);
  ASSERT_EQ(result.exitCode, 0) << result.both();
  const std::vector<DemoEnd> played = endsOfTrace(game.trace);
  ASSERT_GE(played.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(episode + " demo " + std::to_string(i) + " of level " + std::to_string(expected[i].level));
    EXPECT_EQ(played[i].level, expected[i].level);
    EXPECT_EQ(played[i].exit, expected[i].exit);
    EXPECT_EQ(played[i].bytes, expected[i].bytes);
    EXPECT_EQ(played[i].words, expected[i].words);
    EXPECT_EQ(played[i].books, expected[i].books);
  }
}

// A key during a demo ends it and the cycle: the menu, not the pictures
// between demos, is what comes next.
TEST(DemoCycleKey, AKeyDuringADemoGoesBackToTheMenu) {
  lqtest::TempFolder folder("demo_cycle_key");
  lqtest::copyBuiltData("lq3", folder.path());
  // 8 s into the first demo; then long enough for the title picture and a
  // story picture, had the cycle gone on.
  std::ofstream(folder.path() / "script.txt") << "at 3400 type ann\nat 3420 tap Return\nat 3440 tap Return\n"
                                                 "at 3460 tap Escape\nat 3500 tap R\nat 4300 tap Escape\n"
                                                 "at 5800 dump after.json\nat 5900 close\n";
  lqtest::GameRun game;
  game.episode = "lq3";
  game.dataDir = folder.path();
  game.script = folder.path() / "script.txt";
  game.workDir = folder.path();
  const lqtest::GameResult result = lqtest::runGame(game);
  ASSERT_EQ(result.exitCode, 0) << result.both();
  const lqtest::Dump after(folder.path() / "after.json");
  ASSERT_TRUE(after.present());
  EXPECT_EQ(after.number("demoMode"), 0);
  EXPECT_EQ(after.number("storyState"), 0) << "the story pictures went on";
}

}  // namespace
