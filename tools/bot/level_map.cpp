/*
 * Builds the bot's map in two stages. pathsOf finds the hero's spots and indexes them by place;
 * markLoadedLevel then scans the loaded grid for frames and items and works out what each spot
 * touches. A spot's number is its index in paths.spots, and all the per-spot vectors share it.
 */
#include "level_map.h"

#include "levels/touch_frames.h"
#include "play/exit_sequence.h"
#include "records/game_settings.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "records/level_tables.h"

namespace bot {
namespace {

constexpr int kFrameCodes = 7;
constexpr int kRevealedCodes = 14;
constexpr uint8_t kFirstBookCode = 130;

}  // namespace

// Packs a place into one number: column 3, row 5, jump 2 gives (67 * 512 + 69) * 32 + 2 = 1099938.
// Keys stay distinct while row + 64 is within 0-511 and jump within 0-31.
int spotKey(int column, int row, int jump) { return ((column + 64) * 512 + (row + 64)) * 32 + jump; }

int LevelMap::spotOf(int column, int row, int jump) const {
  const auto found = spotIndex.find(spotKey(column, row, jump));
  return found == spotIndex.end() ? -1 : found->second;
}

LevelMap pathsOf(const tools::LevelFile& level) {
  const int16_t soundMode = GameSettings.soundMode;
  LevelMap map;
  map.paths = levelcheck::heroPaths(level);
  // Put back so that the path search leaves the sound setting as it found it.
  GameSettings.soundMode = soundMode;
  for (std::size_t i = 0; i < map.paths.spots.size(); ++i) {
    const levelcheck::HeroSpot& spot = map.paths.spots[i];
    map.spotIndex[spotKey(spot.column, spot.row, spot.jump)] = static_cast<int>(i);
  }
  return map;
}

void markLoadedLevel(LevelMap& map) {
  map.frames.assign(kFrameCodes, Cell{});
  map.items.clear();
  map.items0.clear();
  map.bucket.clear();
  for (int c = 0; c < levelWidth; ++c)
    for (int r = 0; r < levelHeight; ++r) {
      const uint8_t code = cellCode(c, r);
      // Codes 7-13 share the slots of 0-6, so code 9 marks frame 2. A frame not met keeps column
      // -1 and is skipped below.
      if (code < kRevealedCodes) map.frames[code % kFrameCodes] = {c, r};
      if (code >= kFirstBookCode) {
        map.items.push_back({c, r});
        map.items0.push_back(code);
        // With a bookCount of 4, codes 130-133 are books and 134 upwards buckets.
        map.bucket.push_back(code - kFirstBookCode >= bookCount);
      }
    }
  const std::size_t count = map.paths.spots.size();
  map.frameMask.assign(count, 0);
  map.itemsTouched.assign(count, {});
  map.framesBefore.assign(count, {});
  map.inExit.assign(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    const levelcheck::HeroSpot& spot = map.paths.spots[i];
    const TouchWindow window = touchWindow(spot.column, spot.row);
    for (int k = 0; k < kFrameCodes; ++k)
      if (map.frames[k].column >= 0 && window.holds(map.frames[k].column, map.frames[k].row, false))
        map.frameMask[i] |= static_cast<uint8_t>(1 << k);
    for (std::size_t n = 0; n < map.items.size(); ++n)
      if (window.holds(map.items[n].column, map.items[n].row, true)) {
        map.itemsTouched[i].push_back(static_cast<uint16_t>(n));
        // The touch goes row by row, each from the left.
        const Cell item = map.items[n];
        uint8_t before = 0;
        for (int k = 0; k < kFrameCodes; ++k) {
          const Cell frame = map.frames[k];
          // For an item at column 8, row 5, a frame in row 4 counts at any column, one in row 5
          // only left of column 8.
          if ((map.frameMask[i] & 1 << k) &&
              (frame.row < item.row || (frame.row == item.row && frame.column < item.column)))
            before |= static_cast<uint8_t>(1 << k);
        }
        map.framesBefore[i].push_back(before);
      }
    map.inExit[i] = standsInExit(spot.column, spot.row);
  }
}

}  // namespace bot
