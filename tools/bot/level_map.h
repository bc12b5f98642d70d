#pragma once
// Where the hero can be in a level and what he touches from each place:
// his positions and moves found with the game's own moveHero (the level
// checker's paths), and the frames, books, buckets and exit of the level as
// loaded.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "level_file.h"
#include "level_reach.h"

namespace bot {

struct Cell {
  int column = -1, row = -1;
  bool operator==(const Cell&) const = default;
};

struct LevelMap {
  levelcheck::HeroPaths paths;
  std::unordered_map<int, int> spotIndex;  // by spotKey
  std::vector<Cell> frames;                // by frame code 0-6
  std::vector<Cell> items;                 // books and buckets
  std::vector<uint8_t> items0;             // their codes as loaded
  std::vector<bool> bucket;                // which of them are buckets
  // Per spot: the frames it touches (bit by code), the items, whether it is in the exit.
  std::vector<uint8_t> frameMask;
  std::vector<std::vector<uint16_t>> itemsTouched;
  // Per spot, alike itemsTouched: the frames the touch comes to before the
  // item; the first of them that stops the touch leaves the item there.
  std::vector<std::vector<uint8_t>> framesBefore;
  std::vector<bool> inExit;

  int spotOf(int column, int row, int jump) const;  // -1 when the hero is nowhere known
};

int spotKey(int column, int row, int jump);

// The paths, from the level file; run before the level is loaded, as it
// lays the level into the game's grid to find them.
LevelMap pathsOf(const tools::LevelFile& level);
// The rest, from the loaded level.
void markLoadedLevel(LevelMap& map);

}  // namespace bot
