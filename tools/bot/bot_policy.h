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
  explicit Policy(const LevelMap& map);

  void follow(const Variant& variant) {
    variant_ = variant;
    wayKey_ = -1;
  }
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
  // The steps from every spot to the nearest that meets a goal, -1 where
  // none leads; made once a goal and kept for the next time it is wanted.
  struct Field {
    uint64_t key = 0;
    std::size_t slot = 0;  // where its distances are in the arena
  };

  static Goal matchGoal(int picture, int revealed);
  Goal currentGoal() const;
  bool reached(int spot, const Goal& goal) const;
  const int* goalField(const Goal& goal);
  bool holdsItem(int spot, bool buckets) const;
  const int* bucketField(uint8_t forbidden);
  int nearbyItem(int here, uint8_t forbidden);
  long playKey() const;
  template <typename Meets>
  const int* field(uint64_t key, uint8_t forbidden, Meets meets, int within);
  int bestMove(int here, const int* distance) const;

  const LevelMap& map_;
  Variant variant_;
  std::vector<int> firstPrevious_, previous_;  // the moves backwards: which spots lead to each
  std::vector<Field> fields_;                  // the latest used last
  std::vector<int> arena_, queue_;
  std::vector<uint32_t> seen_;  // by stamp: the spots the search from here has come to
  uint32_t stamp_ = 0;
  std::vector<int> steps_, parent_, firstStep_;
  struct Step {
    int from;
    uint8_t keys;
  };
  std::vector<Step> way_;  // to the book close by
  std::size_t step_ = 0;
  long wayKey_ = -1;
};

}  // namespace bot
