#include "level_reach.h"

#include <deque>
#include <set>

#include "levels/touch_frames.h"
#include "play/exit_sequence.h"
#include "play/hero_motion.h"
#include "records/action_flags.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "records/resident.h"

namespace levelcheck {
namespace {

constexpr int kMargin = 8;  // cells beyond the grid a hero may stray into before he is dropped

HeroSpot step(const HeroSpot& from, int keys) {
  heroCol = static_cast<int16_t>(from.column);
  heroRow = static_cast<int16_t>(from.row);
  jumpCount = static_cast<int16_t>(from.jump);
  heroX = heroY = 100;  // screen places matter only to his pictures
  heroFrame = 0;
  ActionFlags.up = keys & 1;
  ActionFlags.down = (keys >> 1) & 1;
  ActionFlags.left = (keys >> 2) & 1;
  ActionFlags.right = (keys >> 3) & 1;
  moveHero();
  return {heroCol, heroRow, jumpCount};
}

bool inside(const HeroSpot& spot) {
  return spot.row < levelHeight && spot.row >= -kMargin && spot.column >= -kMargin &&
         spot.column < kGridCellColumns + kMargin;
}

bool touched(const std::vector<HeroSpot>& spots, int column, int row, bool item) {
  for (const HeroSpot& spot : spots)
    if (touchWindow(spot.column, spot.row).holds(column, row, item)) return true;
  return false;
}

std::vector<bool> itemsTouched(const std::vector<HeroSpot>& spots, const std::vector<tools::Spot>& tiles) {
  std::vector<bool> touchedItems;
  for (const tools::Spot& tile : tiles) touchedItems.push_back(touched(spots, 2 * tile.column, 2 * tile.row, true));
  return touchedItems;
}

}  // namespace

void placeLevel(const tools::LevelFile& level) {
  for (auto& column : residentMemory.cellColumns)
    if (!column) column = allocateBlock(kGridBlockSize);
  for (int c = 0; c < kGridCellColumns; ++c)
    for (int r = 0; r < kGridCellRows; ++r) setCellCode(c, r, kEmptyCell);
  for (int c = 0; c < level.cellColumns() && c < kGridCellColumns; ++c)
    for (int r = 0; r < level.cellRows() && r < kGridCellRows; ++r) setCellCode(c, r, level.cellAt(c, r));
  levelWidth = static_cast<int16_t>(level.cellColumns());
  levelHeight = static_cast<int16_t>(level.cellRows());
  exitColumn = static_cast<int16_t>(level.exit.column);
  exitRow = static_cast<int16_t>(level.exit.row);
}

std::vector<HeroSpot> reachableSpots(const tools::LevelFile& level) {
  placeLevel(level);
  GameSettings.soundMode = 0;  // no effects to start
  celebrate = 0;
  // A first load stands him with his left edge on the start column and the
  // row under his feet one below the start row, in mid-fall.
  const HeroSpot start{level.hero.column - 1, level.hero.row + 1, 16};
  std::set<HeroSpot> seen{start};
  std::deque<HeroSpot> queue{start};
  while (!queue.empty()) {
    const HeroSpot from = queue.front();
    queue.pop_front();
    for (int keys = 0; keys < 16; ++keys) {
      const HeroSpot next = step(from, keys);
      if (inside(next) && seen.insert(next).second) queue.push_back(next);
    }
  }
  resetActionFlags();
  return {seen.begin(), seen.end()};
}

Reach findReach(const tools::LevelFile& level) {
  const std::vector<HeroSpot> spots = reachableSpots(level);
  Reach reach;
  reach.spots = spots.size();
  for (const tools::FrameAnchor& frame : tools::frameAnchors(level))
    if (frame.code >= 0 && frame.code < 7)
      reach.frames[frame.code] = touched(spots, frame.cell.column, frame.cell.row, false);
  for (int i = 0; i < 7; ++i)
    reach.letters[i] = touched(spots, 2 * level.letters[i].column, 2 * level.letters[i].row, true);
  reach.books = itemsTouched(spots, level.books);
  reach.buckets = itemsTouched(spots, level.buckets);
  for (const HeroSpot& spot : spots) reach.exit = reach.exit || standsInExit(spot.column, spot.row);
  return reach;
}

}  // namespace levelcheck
