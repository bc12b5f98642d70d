// The level checker on the shipped levels and on levels made to fail it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "level_deals.h"
#include "level_reach.h"
#include "play_levels.h"
#include "support/built_game.h"
#include "support/game_run.h"
#include "support/temp_folder.h"
#include "text_source.h"

namespace {

// Checks the level checker in three ways: its search on the levels the build made, its functions
// on small levels with known answers, and the finished tool by its exit code and report. Reach
// tells which frames, letters and exit the hero can get to; the deals ask further whether the
// words can all be matched in the order the frames allow. A shipped level fails here for a frame
// or exit out of reach, while letters, books and buckets out of reach only print a warning.
TEST(LevelCheck, EveryShippedLevelHasItsFramesAndExitInReach) {
  int levels = 0;
  for (const char* episode : {"lq3", "lq2"}) {
    const std::filesystem::path data = lqtest::builtData(episode);
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
      const std::string name = entry.path().filename().string();
      // rfind from position 0 can match only at the start, so this keeps names that begin with the
      // episode and ".S", such as those starting "lq3.S", and passes over other data files.
      if (name.rfind(std::string(episode) + ".S", 0) != 0) continue;
      ++levels;
      const tools::LevelFile level = tools::decodeLevelFile(tools::readBinaryFile(entry.path().string()), name);
      const levelcheck::Reach reach = levelcheck::findReach(level);
      for (int code = 0; code < 7; ++code) EXPECT_TRUE(reach.frames[code]) << name << " frame " << code;
      EXPECT_TRUE(reach.exit) << name;
      for (int i = 0; i < 7; ++i)
        if (!reach.letters[i]) std::printf("warning: %s letter spot %d out of reach\n", name.c_str(), i);
      for (std::size_t i = 0; i < reach.books.size(); ++i)
        if (!reach.books[i]) std::printf("warning: %s book %zu out of reach\n", name.c_str(), i);
      for (std::size_t i = 0; i < reach.buckets.size(); ++i)
        if (!reach.buckets[i]) std::printf("warning: %s bucket %zu out of reach\n", name.c_str(), i);
    }
  }
  // Without a least count, folders with no level files in them would pass the test.
  EXPECT_GE(levels, 6);
}

// One answer stands for all seven frames and one for all seven letters, so a case has to put them
// all in reach or all out of it.
struct ReachCase {
  const char* name;
  PlayLevel level;
  bool frames, exit, letters;
};

class LevelReach : public testing::TestWithParam<ReachCase> {};

// The floor is the bottom tile row; the hero's touch reaches five rows above
// his feet and nine more with a jump.
TEST_P(LevelReach, FramesLettersAndExitAsTheHeroCanGo) {
  const ReachCase& c = GetParam();
  const levelcheck::Reach reach = levelcheck::findReach(compilePlayLevel(c.level));
  for (int code = 0; code < 7; ++code) EXPECT_EQ(reach.frames[code], c.frames) << code;
  for (int i = 0; i < 7; ++i) EXPECT_EQ(reach.letters[i], c.letters) << i;
  EXPECT_EQ(reach.exit, c.exit);
}

// Rows 0 to 8 are filled and row 9 is the floor, so there is no gap to pass. Tile column 10 is
// cells 20 and 21, which cuts the hero at 5 off from an exit at 30.
std::vector<std::string> walledRight() {  // a wall from floor to top at tile column 10
  std::vector<std::string> map = flatMap();
  for (int row = 0; row < 9; ++row) map[row][10] = '=';
  return map;
}

// The last number is the row of the frames. Five rows of touch and nine of jump end near row 4 for
// feet near row 18, so frames at row 12 are reached and those at row 0 are not. The letters are
// out of reach in all three cases because the levels leave them at tile 0,0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelReach,
    testing::Values(ReachCase{"FramesLowEnough", {flatMap(), {5, 17}, {30, 13}, {}, 12}, true, true, false},
                    ReachCase{"FramesAtTheTopOutOfReach", {flatMap(), {5, 17}, {30, 13}, {}, 0}, false, true, false},
                    ReachCase{"ExitBehindAWall", {walledRight(), {5, 17}, {30, 13}, {}, 0}, false, false, false}),
    [](const testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.name); });

// The frames in a row, 3 cells apart: at row 12 the hero touches them only
// with a jump and picks which; at row 13 he touches one whenever he walks
// below them, so the order of the row decides which words can be matched.
struct DealCase {
  const char* name;
  int frameRow;
  // The offsets of the deals that can be won; an empty list means that none can.
  std::vector<int> wonOffsets;
};

class LevelDeals : public testing::TestWithParam<DealCase> {};

TEST_P(LevelDeals, WonUnderTheDealsWhoseOrderTheFramesAllow) {
  const DealCase& c = GetParam();
  const tools::LevelFile level = compilePlayLevel({flatMap(), {5, 17}, {30, 13}, {}, c.frameRow});
  // The paths depend on the level alone, so they are worked out once and shared by all the deals.
  const levelcheck::HeroPaths paths = levelcheck::mergeAlikeSpots(levelcheck::heroPaths(level));
  for (const levelcheck::Deal& deal : levelcheck::everyDeal()) {
    const levelcheck::DealProof proof = levelcheck::proveDeal(level, paths, deal);
    // The demo's deal shares offset 1 with an ordinary one, so both are expected to give the same
    // answer.
    const bool expected = std::count(c.wonOffsets.begin(), c.wonOffsets.end(), deal.offset()) > 0;
    EXPECT_EQ(proof.won(), expected) << deal.name();
    if (proof.won()) {
      // A win has to take some time; a proof of no frames would mean that nothing was played.
      EXPECT_GT(proof.frames, 0) << deal.name();
    } else {
      // All seven words have to be matched to win, so a lost deal can show six at most.
      EXPECT_LT(proof.mostMatched, 7) << deal.name();
    }
  }
}

// The same level differs by one row: with the frames at 12 the six offsets can all be won, at 13
// none can.
INSTANTIATE_TEST_SUITE_P(Cases, LevelDeals,
                         testing::Values(DealCase{"FramesReachedByJumps", 12, {1, 2, 3, 4, 5, 6}},
                                         DealCase{"FramesInTheWay", 13, {}}),
                         [](const testing::TestParamInfo<DealCase>& info) { return std::string(info.param.name); });

TEST(LevelDealsTool, DealsIncludeEveryOffsetAndTheDemo) {
  std::vector<int> offsets;
  int demos = 0;
  for (const levelcheck::Deal& deal : levelcheck::everyDeal()) {
    offsets.push_back(deal.offset());
    demos += deal.demo;
    // Equal shifts would give an offset of 0, which is not among the deals.
    EXPECT_NE(deal.questionShift, deal.pictureShift);
  }
  // Sorted, so that the order in which the deals are listed does not matter. Offset 1 comes twice,
  // once for the demo.
  std::sort(offsets.begin(), offsets.end());
  EXPECT_EQ(offsets, (std::vector<int>{1, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(demos, 1);
}

using CheckerRun = lqtest::GameResult;

// The checker's report and errors, in the order written.
CheckerRun runChecker(const std::string& file, const std::string& option = "") {
  std::vector<std::string> words = {(lqtest::buildDir() / "tools/levelcheck/levelcheck").string()};
  // An empty option is left out altogether, since an empty word would still reach the program as
  // an argument.
  if (!option.empty()) words.push_back(option);
  words.push_back(file);
  return lqtest::runProgram(words, {}, true);
}

std::string writeLevel(const lqtest::TempFolder& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string path = folder / name;
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // when its path is returned.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// Exit code 0 is a level that passes, 1 a level that fails and 2 a file that cannot be read as a
// level. Frames at row 12 make the good one and at row 0 the failing one; three bytes are too few
// for a level.
TEST(LevelCheckTool, FailsOnAFrameOutOfReachWarnsOnItemsAndRefusesABadFile) {
  const lqtest::TempFolder folder;
  const std::string good =
      writeLevel(folder, "good", tools::encodeLevelFile(compilePlayLevel({flatMap(), {5, 17}, {30, 13}, {}, 12})));
  const std::string high =
      writeLevel(folder, "high", tools::encodeLevelFile(compilePlayLevel({flatMap(), {5, 17}, {30, 13}, {}, 0})));
  const std::string bad = writeLevel(folder, "bad", {1, 2, 3});

  CheckerRun run = runChecker(good);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The letter is reported, yet the exit code above stays 0, as an item out of reach is a warning.
  EXPECT_NE(run.output.find("warning: letter 0 at tile 0,0 out of reach"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("frame 6 reached"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("exit reached"), std::string::npos) << run.output;

  run = runChecker(high);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("error: frame 0 out of reach"), std::string::npos) << run.output;

  // As the data build runs it: only what is out of reach.
  run = runChecker(high, "--quiet");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("error: frame 0 out of reach"), std::string::npos) << run.output;
  // The space matters little but the ending does: "out of reach" does not contain "reached", so
  // the errors may stay while the lines of success must be gone.
  EXPECT_EQ(run.output.find(" reached"), std::string::npos) << run.output;

  run = runChecker(bad);
  EXPECT_EQ(run.exitCode, 2) << run.output;
}

// Both levels have the same map, hero and exit. Moving the frames from row 12 to 13 puts them in
// his way, so the checker has to fail the second one for its deals.
TEST(LevelCheckTool, NamesTheDealsAndFramesOfALevelThatCannotBeWon) {
  const lqtest::TempFolder folder;
  const std::string good =
      writeLevel(folder, "jumps", tools::encodeLevelFile(compilePlayLevel({flatMap(), {5, 17}, {30, 13}, {}, 12})));
  const std::string blocked =
      writeLevel(folder, "blocked", tools::encodeLevelFile(compilePlayLevel({flatMap(), {5, 17}, {30, 13}, {}, 13})));
  CheckerRun run = runChecker(good);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The lowest and highest offsets stand for the ordinary deals, and the demo's is reported on a
  // line of its own. The texts stop before the time taken, which is not fixed here.
  for (const char* line : {"offset 1 won in ", "offset 6 won in ", "the demo's deal (offset 1) won in "})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;

  run = runChecker(blocked, "--quiet");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  // The first text begins at the slash before the file name, because the folder in front of it is
  // a temporary one. Even with --quiet the report has to name the deal, the words and the frames
  // that fail.
  for (const char* line : {"/blocked: error: offset 3 cannot be won: at most ", "the words of frames ",
                           "never reach their pictures in frames ", "error: the demo's deal (offset 1) cannot be won"})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

}  // namespace
