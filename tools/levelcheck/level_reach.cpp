/*
 * Explores a level by running the game's moveHero from every hero position found so far and
 * keeping the results as a graph of spots and moves. placeLevel puts the level into the game's
 * grid and variables, heroPaths builds the graph on it, and mergeAlikeSpots shrinks the graph
 * without running the game again. findReach takes the unmerged spots and tests which frames, items
 * and exit they touch. Moving and the fall test read whichever level was placed last, so a level
 * must be placed before its hero is moved.
 */
#include "level_reach.h"

#include <algorithm>
#include <map>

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

// Plays one game frame: loads the position into the game's variables, sets the keys, and reads the
// result back. Each variable is set anew, so the order in which spots are tried does not matter.
HeroSpot step(const HeroSpot& from, int keys) {
  heroCol = static_cast<int16_t>(from.column);
  heroRow = static_cast<int16_t>(from.row);
  jumpCount = static_cast<int16_t>(from.jump);
  heroX = heroY = 100;  // screen places matter only to his pictures
  heroFrame = 0;
  // Each key is one bit of keys: 5 is up and left together.
  ActionFlags.up = keys & kKeyUp;
  ActionFlags.down = keys & kKeyDown;
  ActionFlags.left = keys & kKeyLeft;
  ActionFlags.right = keys & kKeyRight;
  moveHero();
  return {heroCol, heroRow, jumpCount};
}

// The bottom has no margin: a hero at row levelHeight has fallen out. Above and to the sides he
// may stray 8 cells and still come back.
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
  // Items are placed by tile but touched by cell, and a tile is two cells each way: tile 5,3 is
  // tested at cell 10,6.
  for (const tools::Spot& tile : tiles) touchedItems.push_back(touched(spots, 2 * tile.column, 2 * tile.row, true));
  return touchedItems;
}

}  // namespace

void placeLevel(const tools::LevelFile& level) {
  // Blocks are allocated only where none exist, so placing level after level reuses them.
  for (auto& column : residentMemory.cellColumns)
    if (!column) column = allocateBlock(kGridBlockSize);
  // Clears the whole grid first, or a smaller level would keep cells of the one before.
  for (int c = 0; c < kGridCellColumns; ++c)
    for (int r = 0; r < kGridCellRows; ++r) setCellCode(c, r, kEmptyCell);
  for (int c = 0; c < level.cellColumns() && c < kGridCellColumns; ++c)
    for (int r = 0; r < level.cellRows() && r < kGridCellRows; ++r) setCellCode(c, r, level.cellAt(c, r));
  levelWidth = static_cast<int16_t>(level.cellColumns());
  levelHeight = static_cast<int16_t>(level.cellRows());
  exitColumn = static_cast<int16_t>(level.exit.column);
  exitRow = static_cast<int16_t>(level.exit.row);
}

HeroPaths heroPaths(const tools::LevelFile& level) {
  placeLevel(level);
  GameSettings.soundMode = 0;  // no effects to start
  celebrate = 0;
  // A first load stands him with his left edge on the start column and the
  // row under his feet one below the start row, in mid-fall.
  HeroPaths paths;
  std::map<HeroSpot, int> index{{HeroSpot{level.hero.column - 1, level.hero.row + 1, 16}, 0}};
  paths.spots.push_back(index.begin()->first);
  // spots doubles as the queue: it grows while the loop runs, and the loop ends when no step finds
  // a new spot.
  for (std::size_t from = 0; from < paths.spots.size(); ++from) {
    paths.firstMove.push_back(static_cast<int>(paths.moves.size()));
    // A copy, since the push_back below may move the vector's storage.
    const HeroSpot spot = paths.spots[from];
    const std::size_t first = paths.moves.size();
    // All sixteen sets of the four keys, from none (0) to all at once (15), opposite keys
    // included.
    for (int keys = 0; keys < 16; ++keys) {
      const HeroSpot next = step(spot, keys);
      if (!inside(next)) continue;
      // A known spot keeps its number; a new one gets the next, which is the place it is then
      // pushed to.
      const auto [place, added] = index.try_emplace(next, static_cast<int>(paths.spots.size()));
      if (added) paths.spots.push_back(next);
      // Looks only through this spot's own moves, at most sixteen. When keys 0 and 2 lead to the
      // same spot, one move is kept, with keys 0.
      if (std::find(paths.moves.begin() + static_cast<std::ptrdiff_t>(first), paths.moves.end(), place->second) ==
          paths.moves.end()) {
        paths.moves.push_back(place->second);
        paths.moveKeys.push_back(static_cast<uint8_t>(keys));
      }
    }
  }
  // A closing entry, so that firstMove[i + 1] also holds for the last spot.
  paths.firstMove.push_back(static_cast<int>(paths.moves.size()));
  // The last step left all four direction flags pressed.
  resetActionFlags();
  return paths;
}

// Begins with one block for each cell, whatever the jump count, then splits blocks whose spots
// lead to different sets of blocks. What remains together cannot be told apart by any run of
// moves.
HeroPaths mergeAlikeSpots(const HeroPaths& paths) {
  const std::size_t count = paths.spots.size();
  std::vector<int> block(count);
  std::map<std::vector<int>, int> blocks;
  for (std::size_t i = 0; i < count; ++i)
    block[i] =
        blocks.try_emplace({paths.spots[i].column, paths.spots[i].row}, static_cast<int>(blocks.size())).first->second;
  // Split blocks by where their moves lead until no block splits.
  for (std::size_t before = 0; before != blocks.size();) {
    // A signature begins with the old block, so blocks split but never join, and an unchanged
    // count means that nothing was split.
    before = blocks.size();
    blocks.clear();
    std::vector<int> next(count);
    for (std::size_t i = 0; i < count; ++i) {
      std::vector<int> signature{block[i]};
      for (int m = paths.firstMove[i]; m < paths.firstMove[i + 1]; ++m) signature.push_back(block[paths.moves[m]]);
      // Sorted and without repeats from the second entry on, so that only the set of targets
      // counts: a spot of block 4 with moves to 7, 2 and 7 gives 4, 2, 7.
      std::sort(signature.begin() + 1, signature.end());
      signature.erase(std::unique(signature.begin() + 1, signature.end()), signature.end());
      next[i] = blocks.try_emplace(std::move(signature), static_cast<int>(blocks.size())).first->second;
    }
    block.swap(next);
  }
  // Block numbers follow the first spot of each, so the start stays spot 0.
  HeroPaths merged;
  std::vector<int> first(blocks.size(), -1);
  for (std::size_t i = 0; i < count; ++i)
    if (first[block[i]] < 0) {
      // The first spot of a block stands for all of it and gives the merged spot its position.
      first[block[i]] = static_cast<int>(merged.spots.size());
      merged.spots.push_back(paths.spots[i]);
    }
  // i never has to go back, because blocks are numbered in the order of their first spots. The
  // moves of that one spot serve for the block, as its other spots lead to the same blocks.
  for (std::size_t b = 0, i = 0; b < merged.spots.size(); ++b) {
    while (first[block[i]] != static_cast<int>(b)) ++i;
    merged.firstMove.push_back(static_cast<int>(merged.moves.size()));
    std::vector<int> targets;
    for (int m = paths.firstMove[i]; m < paths.firstMove[i + 1]; ++m) targets.push_back(first[block[paths.moves[m]]]);
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    merged.moves.insert(merged.moves.end(), targets.begin(), targets.end());
  }
  merged.firstMove.push_back(static_cast<int>(merged.moves.size()));
  return merged;
}

std::vector<HeroSpot> reachableSpots(const tools::LevelFile& level) { return heroPaths(level).spots; }

// reachableSpots also places the level, so it must run before the touch and exit tests below.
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
