// The episodes' levels compile, and the hero can get to every frame, item and
// the exit by walking, jumping, climbing and falling as the game moves him.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "level_file.h"
#include "level_source.h"
#include "text_source.h"

namespace {

// One hero position between frames: collision column, row under his feet,
// frames into the jump. Nothing else changes where he can go next.
struct HeroState {
  int column, row, jump;
  auto operator<=>(const HeroState&) const = default;
};

class HeroMoves {
 public:
  explicit HeroMoves(const tools::LevelFile& level) : level_(level) {}

  // Every state reachable from the level's start under any held keys.
  std::set<HeroState> reachable() const {
    // A first load puts the hero's feet on the start row: the row under them is one lower.
    const HeroState start{level_.hero.column - 1, level_.hero.row + 1, 16};
    std::set<HeroState> seen{start};
    std::deque<HeroState> queue{start};
    while (!queue.empty()) {
      const HeroState state = queue.front();
      queue.pop_front();
      for (int keys = 0; keys < 16; ++keys) {
        const bool up = keys & 1, down = keys & 2, left = keys & 4, right = keys & 8;
        if ((up && down) || (left && right)) continue;
        const HeroState next = step(state, up, down, left, right);
        if (next.row < 0 || next.row >= level_.cellRows()) continue;  // fallen out of the level
        if (seen.insert(next).second) queue.push_back(next);
      }
    }
    return seen;
  }

 private:
  char cell(int column, int row) const {
    if (column < 0 || row < 0 || column >= level_.cellColumns() || row >= level_.cellRows()) return ' ';
    return static_cast<char>(level_.cellAt(column, row));
  }
  bool solid(int column, int row) const { return cell(column, row) == 's'; }
  bool ladder(int column, int row) const { return cell(column, row) == 't'; }

  HeroState step(HeroState s, bool up, bool down, bool left, bool right) const {
    const int middle = s.column + 1;
    const bool ground = solid(middle, s.row) || ladder(middle, s.row);
    if (up) {
      const bool climbing = (ladder(middle, s.row) && ladder(middle, s.row - 2)) ||
                            (ladder(middle, s.row - 1) && ladder(middle, s.row - 3));
      if (climbing || ground) s.jump = 0;
      if (s.jump < 9) {
        --s.row;
        if (solid(s.column, s.row - 4) || solid(s.column + 1, s.row - 4) || solid(s.column + 2, s.row - 4)) {
          ++s.row;
          s.jump = 16;
        }
      } else {
        ++s.row;
      }
    } else if (!ground || (down && ladder(middle, s.row))) {
      if (solid(s.column, s.row - 1)) ++s.column;
      if (solid(s.column + 2, s.row - 1)) --s.column;
      ++s.row;
    }
    s.jump = std::min(s.jump + 1, 16);
    if (left) {
      --s.column;
      for (int row = s.row - 4; row < s.row; ++row)
        if (solid(s.column, row)) {
          ++s.column;
          break;
        }
    }
    if (right) {
      ++s.column;
      for (int row = s.row - 4; row < s.row; ++row)
        if (solid(s.column + 2, row)) --s.column;
    }
    return s;
  }

  const tools::LevelFile& level_;
};

// The cells the game scans around the hero for frames; items count only from his own column on.
bool touches(const std::set<HeroState>& states, int column, int row, bool item) {
  for (const HeroState& s : states)
    if (column >= s.column - (item ? 0 : 1) && column <= s.column + 3 && row >= s.row - 5 && row <= s.row) return true;
  return false;
}

struct LevelCase {
  std::string episode;
  int number;
};
void PrintTo(const LevelCase& level, std::ostream* out) { *out << level.episode << ".S" << level.number; }

class EpisodeLevel : public testing::TestWithParam<LevelCase> {
 protected:
  tools::LevelFile compile() const {
    const std::string path = std::string(LQ_CONTENT_DIR) + "/" + GetParam().episode + "/levels/" + GetParam().episode +
                             ".S" + std::to_string(GetParam().number) + ".level";
    return tools::parseLevelSource(path, tools::readWholeFile(path));
  }
};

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
  const std::set<HeroState> states = HeroMoves(level).reachable();
  for (const tools::FrameAnchor& frame : tools::frameAnchors(level))
    EXPECT_TRUE(touches(states, frame.cell.column, frame.cell.row, false)) << "frame " << frame.code;
  struct Items {
    const char* name;
    std::vector<tools::Spot> spots;
  };
  for (const Items& items : {Items{"letter", {level.letters.begin(), level.letters.end()}}, Items{"book", level.books},
                             Items{"bucket", level.buckets}})
    for (const tools::Spot& spot : items.spots)
      EXPECT_TRUE(touches(states, 2 * spot.column, 2 * spot.row, true))
          << items.name << " at tile " << spot.column << "," << spot.row;
  bool atExit = false;
  for (const HeroState& s : states)
    atExit |= s.row == level.exit.row + 5 && (s.column == level.exit.column || s.column == level.exit.column - 1);
  EXPECT_TRUE(atExit);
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

INSTANTIATE_TEST_SUITE_P(Episodes, EpisodeLevel,
                         testing::Values(LevelCase{"lq3", 0}, LevelCase{"lq3", 1}, LevelCase{"lq3", 2},
                                         LevelCase{"lq2", 0}, LevelCase{"lq2", 1}, LevelCase{"lq2", 2},
                                         LevelCase{"lq2", 3}, LevelCase{"lq2", 4}, LevelCase{"lq2", 5},
                                         LevelCase{"lq2", 6}),
                         [](const testing::TestParamInfo<LevelCase>& info) {
                           return info.param.episode + "_S" + std::to_string(info.param.number);
                         });

}  // namespace
