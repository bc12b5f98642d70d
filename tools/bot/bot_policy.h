#pragma once
// The bot's way through a level: each frame the first step of the shortest
// way to what the play needs next (a question mark, the picture of the
// revealed word without bumping another, the open exit; a book or bucket
// close by on the way), the ways found with the game's own hero moves.
#include <cstdint>
#include <string>
#include <vector>

#include "level_map.h"

namespace bot {

// One way of playing on from a checkpoint.
struct Variant {
  int turn = 0;        // which of the equally short ways
  int greed = 10;      // how many steps the bot goes out of its way for a book
  int target = -1;     // the frame of a question mark to reveal next; -1 the nearest
  int bucket = -1;     // an item, a bucket, to take before anything else; -1 none
  int wait = 0;        // frames to stand still first
  int budget = 16;     // frames played ahead to see whether a move is safe
  bool eager = false;  // slime poured on a Murkle near as soon as one is in line, not when it comes close
  std::string name() const;
};

int frameAt(const LevelMap& map, int column, int row);
int itemsLeft(const LevelMap& map, bool buckets);
bool itemThere(const LevelMap& map, int item);

class Policy {
 public:
  explicit Policy(const LevelMap& map) : map_(map) {}

  void follow(const Variant& variant);
  const Variant& variant() const { return variant_; }
  std::string stuck;  // why the last call found no way

  // The input bits of the next frame.
  uint8_t nextBits();

 private:
  struct Goal {
    bool exit = false;
    int item = -1;
    uint8_t touch = 0, avoid = 0, forbidden = 0;
    std::string what;  // said when there is no way
  };
  struct Step {
    int from;
    uint8_t keys;
  };

  Goal currentGoal() const;
  bool reached(int spot, const Goal& goal) const;
  bool holdsItem(int spot, int distance) const;
  std::pair<int, int> search(int here, const Goal& goal);
  long playKey() const;

  const LevelMap& map_;
  Variant variant_;
  std::vector<int> distance_, parent_;
  std::vector<uint8_t> keys_;
  std::vector<Step> way_;
  std::size_t step_ = 0;
  long wayKey_ = -1;
};

}  // namespace bot
