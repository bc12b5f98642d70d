// Both programs warp to every level of their episode and walk a little in
// it (five cells right), headless on the built data: the level's own file is loaded (its size
// as built), never level 1 in its place, and Zibby moves.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "level_file.h"
#include "played_run.h"
#include "support/built_game.h"
#include "text_source.h"

namespace {

constexpr int kLevels = 20;

class EveryLevel : public testing::TestWithParam<std::string> {};

TEST_P(EveryLevel, WarpsToEachLevelAndWalksInIt) {
  const std::string episode = GetParam();
  const e2e::PlayedRun run = e2e::play(episode, "every_level.txt", "every_" + episode);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.both();
  int built = 0;
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE(episode + " level " + std::to_string(n));
    const std::filesystem::path file = lqtest::builtData(episode) / (episode + ".S" + std::to_string(n - 1));
    if (!std::filesystem::exists(file)) continue;  // not made yet: the game falls back to level 1
    ++built;
    const tools::LevelFile level = tools::decodeLevelFile(tools::readBinaryFile(file.string()), file.string());
    const e2e::Dump start = run.dump("start" + std::to_string(n)), walked = run.dump("walked" + std::to_string(n));
    ASSERT_TRUE(start.present() && walked.present());
    EXPECT_EQ(start.number("levelIndex"), n - 1);
    EXPECT_EQ(start.number("loadedLevel"), n - 1);
    EXPECT_EQ(start.number("levelWidth"), level.cellColumns());
    EXPECT_EQ(start.number("levelHeight"), level.cellRows());
    EXPECT_EQ(walked.number("levelIndex"), n - 1);
    EXPECT_GT(walked.number("heroCol"), start.number("heroCol"));
    EXPECT_EQ(walked.number("heroCaught"), 0);
  }
  std::printf("%s: %d of %d levels built and played\n", episode.c_str(), built, kLevels);
  EXPECT_EQ(built, kLevels);  // both episodes have all twenty
}

INSTANTIATE_TEST_SUITE_P(Episodes, EveryLevel, testing::Values("lq3", "lq2"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
