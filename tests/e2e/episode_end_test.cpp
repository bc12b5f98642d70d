// Level 20 of either episode can be played to its exit, which ends the
// episode: the seven-words fixture level stands in for level 20, Zibby warps
// there and matches its seven words in an order planned for the deal the
// warp gets. Then the ending: the closing picture, the story pages one key
// each, the score in the high-score table, the menu after one more key, and
// the next game at level 1 with the words after the last ones played; with
// "Music off" chosen before, all of it silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "played_run.h"
#include "support/built_game.h"
#include "support/temp_folder.h"

namespace {

constexpr int kStartColumn = 4;  // heroCol on the fixture level's start
constexpr int kExitColumn = 79;
int jumpColumn(int frame) { return 11 + 10 * frame; }  // under frame k, ten cells apart

// A new player, Ann, music off in the sound menu, then the warp to level
// 20, as the user types it.
std::string warpToLastLevel() {
  return "at 3400 type ann\nat 3420 tap Return\nat 3440 tap Return\nat 3460 press Escape\nat 3469 tap Return\n"
         "at 3478 release Escape\n"
         "at 3775 tap S\nat 3780 tap 2\n"  // the sound menu: music off
         "at 3793 press X\nat 3793 press K\nat 3797 tap 2\nat 3801 tap 0\nat 3805 tap Return\n"
         "at 3809 release X\nat 3809 release K\nat 4193 dump DIR/dealt.json\n";
}

// Walks under frame after frame and jumps: reveal, then its picture at
// frame + offset; the frame just matched cannot be revealed next (it was
// touched last) until the sixth match.
struct Route {
  std::string script;
  long closingTick = 0, nextGameTick = 0;
};

Route routeFor(int offset, int storyPages) {
  Route route;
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
  // The ending: the closing picture, a key for each story page, a key for the menu, Return to play.
  tick += 300;
  route.closingTick = tick;
  script << "at " << tick << " dump DIR/closing.json\nat " << tick << " shot SHOTS/closing.png\n";
  for (int page = 1; page <= storyPages + 1; ++page) {
    script << "at " << tick + 20 << " tap Space\n";
    tick += 40;
    const std::string name = page <= storyPages ? "story" + std::to_string(page) : "menu";
    script << "at " << tick << " dump DIR/" << name << ".json\nat " << tick << " shot SHOTS/" << name << ".png\n";
  }
  script << "at " << tick + 20 << " tap Return\nat " << tick + 400 << " dump DIR/next_game.json\n";
  script << "at " << tick + 410 << " close\n";
  route.nextGameTick = tick + 400;
  route.script = script.str();
  return route;
}

// The first word of the episode's words file from `offset` on.
std::string wordAt(const std::string& episode, long offset) {
  const std::string words = lqtest::readAll(lqtest::builtData(episode) / (episode + ".3"));
  std::size_t at = words.find_first_not_of(" \r\n\t", static_cast<std::size_t>(offset));
  return words.substr(at, words.find_first_of(" \r\n\t", at) - at);
}

// The loudest sample of a 48 kHz mono WAV file between two ticks.
int loudestSample(const std::filesystem::path& wav, long fromTick, long toTick) {
  const std::string bytes = lqtest::readAll(wav);
  const std::size_t data = bytes.find("data") + 8;
  int loudest = 0;
  for (long i = fromTick * 500; i < toTick * 500; ++i) {
    const std::size_t at = data + 2 * static_cast<std::size_t>(i);
    if (at + 1 >= bytes.size()) break;
    const int sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
    loudest = std::max(loudest, std::abs(sample));
  }
  return loudest;
}

// The fixture level stands in for level 20 of either episode.
struct LastLevel {
  const char* episode;
  const char* file;
  const char* fixture;
  int storyPages;  // after the closing picture
};

void PrintTo(const LastLevel& level, std::ostream* out) { *out << level.episode; }

class EpisodeEnd : public testing::TestWithParam<LastLevel> {};

INSTANTIATE_TEST_SUITE_P(Episodes, EpisodeEnd,
                         testing::Values(LastLevel{"lq3", "lq3.S19", LQ_E2E_SEVEN_WORDS_LQ3, 3},
                                         LastLevel{"lq2", "lq2.S19", LQ_E2E_SEVEN_WORDS_LQ2, 1}),
                         [](const auto& info) { return std::string(info.param.episode); });

TEST_P(EpisodeEnd, LevelTwentyIsPlayedToItsExitAndTheEndingLeadsToANewGame) {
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
  const Route route = routeFor(offset, last.storyPages);
  std::ofstream(scripts.path() / "route.txt") << warpToLastLevel() << route.script;
  const e2e::PlayedRun run =
      e2e::play(last.episode, (scripts.path() / "route.txt").string(), "ending", fixture, /*heard=*/true);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.both();
  EXPECT_EQ(run.dump("dealt").number("questionShift"), dealt.number("questionShift"));
  EXPECT_EQ(run.dump("dealt").number("pictureShift"), dealt.number("pictureShift"));
  for (int match = 0; match < 7; ++match) {
    SCOPED_TRACE("match " + std::to_string(match));
    EXPECT_EQ(run.dump("reveal" + std::to_string(match)).number("wordActive"), 1);
    EXPECT_EQ(run.dump("match" + std::to_string(match)).number("matchCount"), match + 1);
  }
  EXPECT_EQ(run.dump("match6").number("exitState"), 1);
  const e2e::Dump exit = run.dump("exit");
  EXPECT_EQ(exit.number("exitState"), 2);
  EXPECT_EQ(exit.number("levelIndex"), 19);
  EXPECT_EQ(exit.number("soundMode"), 1);

  // The closing picture on page 0, each story page shown after its key, on
  // pages 1, 0, 1.
  const e2e::Dump closing = run.dump("closing");
  EXPECT_EQ(closing.number("levelIndex"), 20);
  EXPECT_EQ(closing.number("shownPage"), 0);
  for (int page = 1; page <= last.storyPages; ++page) {
    SCOPED_TRACE("story page " + std::to_string(page));
    EXPECT_EQ(run.dump("story" + std::to_string(page)).number("shownPage"), page % 2);
    EXPECT_EQ(run.dump("story" + std::to_string(page)).number("menuCursor"), 0);
  }
  // After the last page the score is in the table and the game starts again;
  // one more key opens the menu.
  const e2e::Dump lastPage = run.dump("story" + std::to_string(last.storyPages)), menu = run.dump("menu");
  EXPECT_EQ(lastPage.number("levelIndex"), 0);
  EXPECT_EQ(lastPage.number("score"), 0);
  EXPECT_EQ(lastPage.text("HighScoreTable.0"), "Ann " + std::to_string(exit.number("score")));
  EXPECT_EQ(menu.text("menuPlayLabel"), "Back to game");

  // The next game: level 1, no points, the words after level 20's.
  const e2e::Dump next = run.dump("next_game");
  EXPECT_EQ(next.number("levelIndex"), 0);
  EXPECT_EQ(next.number("loadedLevel"), 0);
  EXPECT_EQ(next.number("score"), 0);
  EXPECT_EQ(next.text("WordSlots.0"), wordAt(last.episode, exit.number("wordsOffset")));

  // Music off: the song of the ending is started and stopped at once.
  EXPECT_EQ(loudestSample(run.dir / "heard.wav", route.closingTick, route.nextGameTick), 0);
}

}  // namespace
