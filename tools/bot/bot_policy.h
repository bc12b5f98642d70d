#pragma once
// The bot's way through a level: each frame the first step of the shortest
// way to what the play needs next (a question mark, the picture of the
// revealed word without bumping another, the open exit; a book or bucket
// close by on the way), the ways found with the game's own hero moves.
#include <cstddef>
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
  bool hunt = false;   // slime poured on every walking Murkle in view ahead while any is left
  std::string name() const;
};

int frameAt(const LevelMap& map, int column, int row);
int itemsLeft(const LevelMap& map, bool buckets);
bool itemThere(const LevelMap& map, int item);

class Policy {
 public:
  explicit Policy(const LevelMap& map);

  void follow(const Variant& variant) { variant_ = variant; }
  const Variant& variant() const { return variant_; }
  std::string stuck;  // why the last call found no way

  // The input bits of the next frame.
  uint8_t nextBits();
  // What the last call went for, and the steps from the hero to it then (-1 none known).
  uint64_t goalKey() const { return goalKey_; }
  int goalDistance() const { return distance_; }

 private:
  struct Goal {
    bool exit = false;
    int item = -1;
    uint8_t touch = 0, avoid = 0, forbidden = 0;
    uint8_t stoppers = 0;  // the frames that stop the touch before the items after them
    std::string what;      // said when there is no way
  };
  // The steps from every spot to the nearest that meets a goal, -1 where
  // none leads; made once a goal and kept for the next time it is wanted.
  struct Field {
    uint64_t key = 0;
    std::size_t slot = 0;  // where its distances are in the arena
  };

  uint8_t planBits();
  static bool murkleAhead();
  static Goal matchGoal(int picture, int revealed);
  Goal currentGoal() const;
  bool reached(int spot, const Goal& goal) const;
  static uint64_t keyOf(const Goal& goal);
  const int* goalField(const Goal& goal);
  bool takesItem(int spot, int item, uint8_t stoppers) const;  // item -1: any bucket still there
  const int* bucketField(const Goal& goal);
  // The steps from a spot to the nearest item still there, -1 beyond the
  // bot's greed.
  static constexpr uint8_t kFar = 255;
  struct ItemSteps {
    const uint8_t* steps;  // by item, then spot
    std::size_t spots;
    std::vector<bool> there;
    int operator()(int spot) const;
  };
  ItemSteps itemSteps(const Goal& goal);
  template <typename Meets>
  const int* field(uint64_t key, uint8_t forbidden, Meets meets, int within);
  // Of the moves from here, the first in the variant's turn of those that
  // come nearest by `steps` (a spot's steps, -1 for no way).
  template <typename Steps>
  int bestMove(int here, const Steps& steps) const {
    const levelcheck::HeroPaths& paths = map_.paths;
    const int begin = paths.firstMove[here], count = paths.firstMove[here + 1] - begin;
    int best = -1, bestSteps = -1;
    for (int j = 0; j < count; ++j) {
      const int m = begin + (j + variant_.turn) % count;
      const int d = steps(paths.moves[static_cast<std::size_t>(m)]);
      if (d >= 0 && (best < 0 || d < bestSteps)) {
        best = m;
        bestSteps = d;
      }
    }
    return best;
  }

  const LevelMap& map_;
  Variant variant_;
  std::vector<int> firstPrevious_, previous_;  // the moves backwards: which spots lead to each
  std::vector<Field> fields_;                  // the latest used last
  std::vector<int> arena_, queue_;
  std::vector<std::vector<int>> itemSpots_;  // by item: the spots that take it
  struct ItemWays {
    uint64_t key;                // the frames kept clear of, and the greed
    std::vector<uint8_t> steps;  // by item, then spot
  };
  std::vector<ItemWays> itemWays_;  // the latest used last
  uint64_t goalKey_ = 0;
  int distance_ = -1;
};

}  // namespace bot
