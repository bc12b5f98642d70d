// Level 20 of either episode can be played to its exit, which ends the
// episode: the seven-words fixture level stands in for level 20, Zibby warps
// there and matches its seven words in an order planned for the deal the
// warp gets.
// The ending so far only starts the episode again at level 1; what it
// shows is to be checked here when it is made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "played_run.h"
#include "support/temp_folder.h"

namespace {

constexpr int kStartColumn = 4;  // heroCol on the fixture level's start
constexpr int kExitColumn = 79;
int jumpColumn(int frame) { return 11 + 10 * frame; }  // under frame k, ten cells apart

// A new player, Ann, then the warp to level 20, as the user types it.
std::string warpToLastLevel() {
  return "at 3400 type ann\nat 3420 tap Return\nat 3440 tap Return\nat 3460 press Escape\nat 3469 tap Return\nat 3478 "
         "release Escape\n"
         "at 3793 press X\nat 3793 press K\nat 3797 tap 2\nat 3801 tap 0\nat 3805 tap Return\n"
         "at 3809 release X\nat 3809 release K\nat 4193 dump DIR/dealt.json\n";
}

// Walks under frame after frame and jumps: reveal, then its picture at
// frame + offset; the frame just matched cannot be revealed next (it was
// touched last) until the sixth match.
std::string routeFor(int offset) {
  std::ostringstream script;
  long tick = 4293;
  int column = kStartColumn, lastMatched = -1, matches = 0;
  bool revealed[7] = {};
  auto jumpAt = [&](int target, const std::string& dump) {
    if (target != column) {
      const char* key = target > column ? "Right" : "Left";
      script << "at " << tick << " press " << key << "\n";
      tick += 8L * std::abs(target - column);
      script << "at " << tick << " release " << key << "\n";
    }
    script << "at " << tick + 8 << " press Up\nat " << tick + 32 << " release Up\n";
    script << "at " << tick + 36 << " dump DIR/" << dump << ".json\n";
    tick += 72;
    column = target;
  };
  while (matches < 7) {
    int next = -1;
    for (int k = 0; k < 7; ++k)
      if (!revealed[k] && (k != lastMatched || matches == 6) &&
          (next < 0 || std::abs(jumpColumn(k) - column) < std::abs(jumpColumn(next) - column)))
        next = k;
    revealed[next] = true;
    jumpAt(jumpColumn(next), "reveal" + std::to_string(matches));
    lastMatched = (next + offset) % 7;
    jumpAt(jumpColumn(lastMatched), "match" + std::to_string(matches));
    ++matches;
  }
  tick += 2000;  // the courier comes and goes
  script << "at " << tick << " press Right\n";
  tick += 8L * (kExitColumn - column);
  script << "at " << tick << " release Right\nat " << tick + 16 << " dump DIR/exit.json\n";
  script << "at " << tick + 400 << " dump DIR/ending.json\nat " << tick + 410 << " close\n";
  return script.str();
}

// The fixture level stands in for level 20 of either episode.
struct LastLevel {
  const char* episode;
  const char* file;
  const char* fixture;
};

void PrintTo(const LastLevel& level, std::ostream* out) { *out << level.episode; }

class EpisodeEnd : public testing::TestWithParam<LastLevel> {};

INSTANTIATE_TEST_SUITE_P(Episodes, EpisodeEnd,
                         testing::Values(LastLevel{"lq3", "lq3.S19", LQ_E2E_SEVEN_WORDS_LQ3},
                                         LastLevel{"lq2", "lq2.S19", LQ_E2E_SEVEN_WORDS_LQ2}),
                         [](const auto& info) { return std::string(info.param.episode); });

TEST_P(EpisodeEnd, LevelTwentyIsPlayedToItsExitAndTheEpisodeStartsAgain) {
  const LastLevel& last = GetParam();
  lqtest::TempFolder scripts("episode_end_scripts");
  const std::map<std::string, std::filesystem::path> fixture = {{last.file, last.fixture}};
  std::ofstream(scripts.path() / "warp.txt") << warpToLastLevel() << "at 4203 close\n";
  const e2e::PlayedRun warped = e2e::play(last.episode, (scripts.path() / "warp.txt").string(), "warp20", fixture);
  ASSERT_EQ(warped.result.exitCode, 0) << warped.result.both();
  const e2e::Dump dealt = warped.dump("dealt");
  ASSERT_EQ(dealt.number("levelIndex"), 19);
  const int offset = static_cast<int>(((dealt.number("questionShift") - dealt.number("pictureShift")) % 7 + 7) % 7);

  // The same keys up to the deal give the same deal; then the route.
  std::ofstream(scripts.path() / "route.txt") << warpToLastLevel() << routeFor(offset);
  const e2e::PlayedRun run = e2e::play(last.episode, (scripts.path() / "route.txt").string(), "ending", fixture);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.both();
  EXPECT_EQ(run.dump("dealt").number("questionShift"), dealt.number("questionShift"));
  EXPECT_EQ(run.dump("dealt").number("pictureShift"), dealt.number("pictureShift"));
  for (int match = 0; match < 7; ++match) {
    SCOPED_TRACE("match " + std::to_string(match));
    EXPECT_EQ(run.dump("reveal" + std::to_string(match)).number("wordActive"), 1);
    EXPECT_EQ(run.dump("match" + std::to_string(match)).number("matchCount"), match + 1);
  }
  EXPECT_EQ(run.dump("match6").number("exitState"), 1);
  const e2e::Dump exit = run.dump("exit"), ending = run.dump("ending");
  EXPECT_EQ(exit.number("exitState"), 2);
  EXPECT_EQ(exit.number("levelIndex"), 19);
  // The ending as it stands sends the player back to the first level.
  EXPECT_EQ(ending.number("levelIndex"), 0);
  EXPECT_EQ(ending.number("loadedLevel"), 0);
}

}  // namespace
