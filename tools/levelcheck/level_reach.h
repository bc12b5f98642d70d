#pragma once
// Where the hero can go in a level, searched with the game's own moveHero
// from his start under every combination of the movement keys, frame by
// frame; and what he can touch from there.
#include <array>
#include <cstdint>
#include <vector>

#include "level_file.h"

namespace levelcheck {

// A hero position between frames; nothing else decides where he goes next.
struct HeroSpot {
  int column, row, jump;
  auto operator<=>(const HeroSpot&) const = default;
};

struct Reach {
  std::array<bool, 7> frames{};  // by frame code
  std::array<bool, 7> letters{};
  std::vector<bool> books, buckets;
  bool exit = false;
  std::size_t spots = 0;  // hero positions reached
};

// The level's cells and size where the game reads them; the rest of the grid empty.
void placeLevel(const tools::LevelFile& level);

// Every position reachable from the start, and the positions one frame away
// from each: spot i leads to moves[firstMove[i]] .. moves[firstMove[i + 1] - 1].
// Falls out of the level are left out. Spot 0 is the start.
// moveKeys[m] holds the first keys that make move m (1 up, 2 down, 4 left,
// 8 right); the merged paths below keep none.
struct HeroPaths {
  std::vector<HeroSpot> spots;
  std::vector<int> firstMove, moves;
  std::vector<uint8_t> moveKeys;
};
// The keys of heroPaths' moves.
constexpr int kKeyUp = 1, kKeyDown = 2, kKeyLeft = 4, kKeyRight = 8;
HeroPaths heroPaths(const tools::LevelFile& level);

// The same paths with alike spots made one: spots in the same cell whose
// moves lead to alike spots (standing on the floor, the frames since a jump
// make no difference). Touches and distances stay as they were.
HeroPaths mergeAlikeSpots(const HeroPaths& paths);

std::vector<HeroSpot> reachableSpots(const tools::LevelFile& level);

Reach findReach(const tools::LevelFile& level);

}  // namespace levelcheck
