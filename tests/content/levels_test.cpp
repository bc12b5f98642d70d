// Every level source of the episodes compiles, and the hero can get to every
// frame, item and the exit, and win under every deal of the words, as the
// game's own movement and matching let him (the data build's checker).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content_levels.h"
#include "level_deals.h"
#include "level_file.h"
#include "level_reach.h"
#include "level_source.h"
#include "text_source.h"

namespace {

class EpisodeLevel : public testing::TestWithParam<ContentLevel> {
 protected:
  tools::LevelFile compile() const {
    return tools::parseLevelSource(GetParam().path, tools::readWholeFile(GetParam().path));
  }
};

TEST(EpisodeLevels, BothEpisodesHaveLevelsInTheContentFolder) {
  std::set<std::string> episodes;
  for (const ContentLevel& level : contentLevels()) episodes.insert(level.name.substr(0, level.name.find('.')));
  EXPECT_EQ(episodes, (std::set<std::string>{"lq2", "lq3"}));
}

TEST_P(EpisodeLevel, CompilesWithEverythingALevelNeeds) {
  tools::LevelFile level;
  ASSERT_NO_THROW(level = compile());
  EXPECT_GE(level.fallers.size(), 1u);
  EXPECT_GE(level.buckets.size(), 1u);
  EXPECT_GE(level.books.size(), 1u);
  EXPECT_GE(level.animated.size(), 1u);
  // Bigger than one screen, so the level scrolls.
  EXPECT_TRUE(level.width >= 60 || level.height >= 20) << level.width << "x" << level.height;
}

TEST_P(EpisodeLevel, HeroReachesEveryFrameItemAndTheExit) {
  const tools::LevelFile level = compile();
  const levelcheck::Reach reach = levelcheck::findReach(level);
  for (int code = 0; code < 7; ++code) EXPECT_TRUE(reach.frames[code]) << "frame " << code;
  for (int i = 0; i < 7; ++i)
    EXPECT_TRUE(reach.letters[i]) << "letter " << i << " at tile " << level.letters[i].column << ","
                                  << level.letters[i].row;
  for (std::size_t i = 0; i < level.books.size(); ++i)
    EXPECT_TRUE(reach.books[i]) << "book at tile " << level.books[i].column << "," << level.books[i].row;
  for (std::size_t i = 0; i < level.buckets.size(); ++i)
    EXPECT_TRUE(reach.buckets[i]) << "bucket at tile " << level.buckets[i].column << "," << level.buckets[i].row;
  EXPECT_TRUE(reach.exit);
}

TEST_P(EpisodeLevel, WonUnderEveryDeal) {
  const tools::LevelFile level = compile();
  const levelcheck::HeroPaths paths = levelcheck::mergeAlikeSpots(levelcheck::heroPaths(level));
  for (const levelcheck::Deal& deal : levelcheck::everyDeal()) {
    const levelcheck::DealProof proof = levelcheck::proveDeal(level, paths, deal);
    EXPECT_TRUE(proof.won()) << deal.name() << ": at most " << proof.mostMatched << " of 7 words matched";
  }
}

// Zibby and the Murkles start standing on something, with room for their bodies.
TEST_P(EpisodeLevel, ActorsStartOnGroundWithRoomToStand) {
  const tools::LevelFile level = compile();
  auto bears = [&](int column, int row) {
    return level.cellAt(column, row) == 's' || level.cellAt(column, row) == 't';
  };
  auto clear = [&](int left, int right, int top, int bottom) {
    for (int c = left; c <= right; ++c)
      for (int r = top; r <= bottom; ++r)
        if (level.cellAt(c, r) == 's') return false;
    return true;
  };
  const tools::Spot hero = level.hero;  // his middle column, his feet in this row
  EXPECT_TRUE(bears(hero.column, hero.row + 1));
  EXPECT_TRUE(clear(hero.column - 1, hero.column + 1, hero.row - 3, hero.row));
  for (const tools::Spot& murkle : level.murkles) {  // its row is the one under its body, four cells at most
    EXPECT_TRUE(bears(murkle.column, murkle.row) || bears(murkle.column + 1, murkle.row))
        << murkle.column << "," << murkle.row;
    EXPECT_TRUE(clear(murkle.column, murkle.column + 2, murkle.row - 4, murkle.row - 1))
        << murkle.column << "," << murkle.row;
  }
}

// A picture frame or the exit drawn over ground, a ladder or an item would hide it.
TEST_P(EpisodeLevel, FramesAndExitHangOnOpenWall) {
  const tools::LevelFile level = compile();
  std::set<std::pair<int, int>> itemCells;
  for (const auto* spots : {&level.books, &level.buckets})
    for (const tools::Spot& spot : *spots) itemCells.insert({spot.column, spot.row});
  for (const tools::Spot& spot : level.letters) itemCells.insert({spot.column, spot.row});
  auto open = [&](int column, int row, int width, int height) {
    for (int c = column; c < column + width; ++c)
      for (int r = row; r < row + height; ++r)
        if (level.cellAt(c, r) == 's' || level.cellAt(c, r) == 't' || itemCells.count({c / 2, r / 2})) return false;
    return true;
  };
  for (const tools::FrameAnchor& frame : tools::frameAnchors(level))
    EXPECT_TRUE(open(frame.cell.column, frame.cell.row, 3, 3)) << "frame " << frame.code;
  EXPECT_TRUE(open(level.exit.column, level.exit.row, 4, 5));
}

INSTANTIATE_TEST_SUITE_P(Episodes, EpisodeLevel, testing::ValuesIn(contentLevels()),
                         [](const testing::TestParamInfo<ContentLevel>& info) { return levelTestName(info.param); });

}  // namespace
