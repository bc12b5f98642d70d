#pragma once
// Where the hero can go in a level, searched with the game's own moveHero
// from his start under every combination of the movement keys, frame by
// frame; and what he can touch from there.
#include <array>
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

// Every position reachable from the start; falls out of the level are left out.
std::vector<HeroSpot> reachableSpots(const tools::LevelFile& level);

Reach findReach(const tools::LevelFile& level);

}  // namespace levelcheck
