#include "bot_policy.h"

#include <algorithm>
#include <cstdint>

#include "levels/match_state.h"
#include "levels/touch_frames.h"
#include "play/demo_playback.h"
#include "records/hero_state.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/play_state.h"
#include "world/murkles.h"
#include "world/slime.h"
#include "world/view_tiles.h"

namespace bot {
namespace {

constexpr int kFrameCodes = 7;
constexpr std::size_t kFieldsKept = 16;
constexpr std::size_t kItemWaysKept = 4;
constexpr int kLowSlime = 3;        // portions used from which the bot goes for a bucket anywhere
constexpr int kBucketPortions = 2;  // what a bucket gives back on Hard

uint8_t demoBits(uint8_t keys) {
  return static_cast<uint8_t>(
      (keys & levelcheck::kKeyUp ? kDemoUp : 0) | (keys & levelcheck::kKeyDown ? kDemoDown : 0) |
      (keys & levelcheck::kKeyLeft ? kDemoLeft : 0) | (keys & levelcheck::kKeyRight ? kDemoRight : 0));
}

uint8_t frameCode(const LevelMap& map, int k) { return cellCode(map.frames[k].column, map.frames[k].row); }

uint64_t mixKey(uint64_t key, uint64_t value) { return (key ^ value) * 1099511628211ULL; }

}  // namespace

std::string Variant::name() const {
  std::string text = "turn " + std::to_string(turn) + " greed " + std::to_string(greed);
  if (target >= 0) text += " frame " + std::to_string(target);
  if (bucket >= 0) text += " bucket " + std::to_string(bucket);
  if (wait > 0) text += " wait " + std::to_string(wait);
  if (eager) text += " eager";
  if (hunt) text += " hunt";
  return text + " budget " + std::to_string(budget);
}

int frameAt(const LevelMap& map, int column, int row) {
  for (int k = 0; k < kFrameCodes; ++k)
    if (map.frames[k].column == column && map.frames[k].row == row) return k;
  return -1;
}

bool itemThere(const LevelMap& map, int item) {
  const std::size_t n = static_cast<std::size_t>(item);
  return cellCode(map.items[n].column, map.items[n].row) == map.items0[n];
}

int itemsLeft(const LevelMap& map, bool buckets) {
  int left = 0;
  for (std::size_t n = 0; n < map.items.size(); ++n)
    left += map.bucket[n] == buckets && itemThere(map, static_cast<int>(n));
  return left;
}

Policy::Policy(const LevelMap& map) : map_(map) {
  const levelcheck::HeroPaths& paths = map.paths;
  const std::size_t spots = paths.spots.size();
  arena_.resize(spots * kFieldsKept);
  itemSpots_.assign(map.items.size(), {});
  for (std::size_t spot = 0; spot < spots; ++spot)
    for (uint16_t n : map.itemsTouched[spot]) itemSpots_[n].push_back(static_cast<int>(spot));
  queue_.reserve(spots);
  firstPrevious_.assign(spots + 1, 0);
  for (int to : paths.moves) ++firstPrevious_[static_cast<std::size_t>(to) + 1];
  for (std::size_t i = 0; i < spots; ++i) firstPrevious_[i + 1] += firstPrevious_[i];
  previous_.resize(paths.moves.size());
  std::vector<int> filled(firstPrevious_.begin(), firstPrevious_.end() - 1);
  for (std::size_t from = 0; from < spots; ++from)
    for (int m = paths.firstMove[from]; m < paths.firstMove[from + 1]; ++m)
      previous_[static_cast<std::size_t>(filled[static_cast<std::size_t>(paths.moves[m])]++)] = static_cast<int>(from);
}

Policy::Goal Policy::matchGoal(int picture, int revealed) {
  Goal goal;
  goal.touch = static_cast<uint8_t>(picture >= 0 ? 1 << picture : 0);
  goal.avoid = static_cast<uint8_t>(revealed >= 0 ? 1 << revealed : 0);
  goal.forbidden = static_cast<uint8_t>(0x7F & ~goal.touch & ~goal.avoid);
  return goal;
}

// A walking Murkle on the screen on the side the hero faces: a pour may
// reach it. The game picks the Murkle it pours on; a pour that finds none
// costs nothing.
bool Policy::murkleAhead() {
  const int side = heroFacing == 1 ? -1 : 1;
  for (int i = 0; i < std::min<int>(murkleCount, kMaxMurkles); ++i) {
    const Murkle& m = MurkleTable[i];
    const int across = (m.column - heroCol) * side;
    if (m.state == kMurkleWalking && across >= 0 && m.column >= scrollX && m.column <= scrollX + kViewColumns &&
        m.row >= scrollY && m.row <= scrollY + kViewRows)
      return true;
  }
  return false;
}

uint8_t Policy::nextBits() {
  uint8_t bits = planBits();
  if (variant_.hunt && slimeUsed < kSlimePortions && murkleAhead()) bits |= kDemoSlime;
  return bits;
}

uint8_t Policy::planBits() {
  stuck.clear();
  const int here = map_.spotOf(heroCol, heroRow, jumpCount);
  if (here < 0) {
    stuck = "the hero stood where his moves never lead";
    distance_ = -1;
    return 0;
  }
  const Goal goal = currentGoal();
  const int* way = goalField(goal);
  goalKey_ = keyOf(goal);
  distance_ = way[here];
  // A book close by first, or with the slime running low a bucket however
  // far, whichever is nearer; then what the play needs.
  if (goal.item < 0) {
    const ItemSteps books = itemSteps(goal);
    const int nearby = books(here);
    if (slimeUsed >= kLowSlime) {
      const int* buckets = bucketField(goal);
      const int m = bestMove(here, [&](int spot) { return buckets[spot]; });
      if (m >= 0 && (nearby <= 0 || buckets[map_.paths.moves[m]] + 1 < nearby)) return demoBits(map_.paths.moveKeys[m]);
    }
    if (nearby > 0) return demoBits(map_.paths.moveKeys[bestMove(here, books)]);
  }
  const int m = bestMove(here, [&](int spot) { return way[spot]; });
  if (m < 0) {
    stuck = goal.what;
    return 0;
  }
  return demoBits(map_.paths.moveKeys[m]);
}

int Policy::ItemSteps::operator()(int spot) const {
  int best = kFar;
  for (std::size_t n = 0; n < there.size(); ++n)
    if (there[n]) best = std::min<int>(best, steps[n * spots + static_cast<std::size_t>(spot)]);
  return best == kFar ? -1 : best;
}

uint64_t Policy::keyOf(const Goal& goal) {
  uint64_t key = 14695981039346656037ULL;
  for (uint64_t value : {uint64_t{1}, uint64_t{goal.exit}, static_cast<uint64_t>(goal.item + 1), uint64_t{goal.touch},
                         uint64_t{goal.avoid}, uint64_t{goal.forbidden}, uint64_t{goal.stoppers}})
    key = mixKey(key, value);
  return key;
}

const int* Policy::goalField(const Goal& goal) {
  return field(
      keyOf(goal), goal.forbidden, [&](int spot) { return reached(spot, goal); }, INT32_MAX);
}

// Whether the hero takes an item there: one still there that the touch comes
// to before a frame stops it.
bool Policy::takesItem(int spot, int item, uint8_t stoppers) const {
  const std::size_t at = static_cast<std::size_t>(spot);
  const std::vector<uint16_t>& items = map_.itemsTouched[at];
  for (std::size_t i = 0; i < items.size(); ++i)
    if ((item < 0 ? map_.bucket[items[i]] && itemThere(map_, items[i]) : items[i] == item) &&
        !(map_.framesBefore[at][i] & stoppers))
      return true;
  return false;
}

// The ways to the buckets still there, however far.
const int* Policy::bucketField(const Goal& goal) {
  uint64_t key = mixKey(mixKey(mixKey(14695981039346656037ULL, 3), goal.forbidden), goal.stoppers);
  for (std::size_t n = 0; n < map_.items.size(); ++n)
    if (map_.bucket[n]) key = mixKey(key, itemThere(map_, static_cast<int>(n)));
  return field(
      key, goal.forbidden, [&](int spot) { return takesItem(spot, -1, goal.stoppers); }, INT32_MAX);
}

// The steps to each book and bucket still there, as far as the bot would go
// out of its way for one. Each item's steps are kept while the frames to
// keep clear of stay the same, so taking an item costs no new search.
Policy::ItemSteps Policy::itemSteps(const Goal& goal) {
  const std::size_t spots = map_.paths.spots.size(), items = map_.items.size();
  const uint8_t forbidden = goal.forbidden;
  const uint64_t key = mixKey(mixKey(mixKey(14695981039346656037ULL, forbidden), goal.stoppers), variant_.greed);
  auto kept = std::find_if(itemWays_.begin(), itemWays_.end(), [&](const ItemWays& ways) { return ways.key == key; });
  if (kept == itemWays_.end()) {
    if (itemWays_.size() >= kItemWaysKept) itemWays_.erase(itemWays_.begin());
    ItemWays made{key, std::vector<uint8_t>(items * spots, kFar)};
    for (std::size_t n = 0; n < items; ++n) {
      uint8_t* steps = &made.steps[n * spots];
      queue_.clear();
      for (int spot : itemSpots_[n])
        if (!(map_.frameMask[spot] & forbidden) && takesItem(spot, static_cast<int>(n), goal.stoppers)) {
          steps[spot] = 0;
          queue_.push_back(spot);
        }
      for (std::size_t next = 0; next < queue_.size(); ++next) {
        const int to = queue_[next];
        if (steps[to] >= variant_.greed) break;
        for (int i = firstPrevious_[to]; i < firstPrevious_[to + 1]; ++i) {
          const int from = previous_[static_cast<std::size_t>(i)];
          if (steps[from] != kFar || (map_.frameMask[from] & forbidden)) continue;
          steps[from] = static_cast<uint8_t>(steps[to] + 1);
          queue_.push_back(from);
        }
      }
    }
    itemWays_.push_back(std::move(made));
    kept = itemWays_.end() - 1;
  } else {
    std::rotate(kept, kept + 1, itemWays_.end());  // the latest used last
    kept = itemWays_.end() - 1;
  }
  ItemSteps found{kept->steps.data(), spots, std::vector<bool>(items)};
  // A book is always worth a detour; a bucket only when the slime it gives
  // back would not spill over a full supply.
  for (std::size_t n = 0; n < items; ++n)
    found.there[n] = itemThere(map_, static_cast<int>(n)) && (!map_.bucket[n] || slimeUsed >= kBucketPortions);
  return found;
}

// Breadth first backwards from every spot that meets the goal, never
// through a spot that bumps a forbidden frame, at most `within` steps.
template <typename Meets>
const int* Policy::field(uint64_t key, uint8_t forbidden, Meets meets, int within) {
  const std::size_t spots = map_.paths.spots.size();
  for (std::size_t i = fields_.size(); i-- > 0;)
    if (fields_[i].key == key) {
      std::rotate(fields_.begin() + static_cast<std::ptrdiff_t>(i),
                  fields_.begin() + static_cast<std::ptrdiff_t>(i) + 1, fields_.end());
      return &arena_[fields_.back().slot * spots];
    }
  Field made{key, fields_.size()};
  if (fields_.size() >= kFieldsKept) {
    made.slot = fields_.front().slot;
    fields_.erase(fields_.begin());
  }
  // All the fields in one block and the queue made once: a copy of the
  // process then copies few mappings.
  int* distance = &arena_[made.slot * spots];
  std::fill(distance, distance + spots, -1);
  queue_.clear();
  for (std::size_t s = 0; s < spots; ++s)
    if (!(map_.frameMask[s] & forbidden) && meets(static_cast<int>(s))) {
      distance[s] = 0;
      queue_.push_back(static_cast<int>(s));
    }
  for (std::size_t next = 0; next < queue_.size(); ++next) {
    const std::size_t to = static_cast<std::size_t>(queue_[next]);
    if (distance[to] >= within) break;
    for (int i = firstPrevious_[to]; i < firstPrevious_[to + 1]; ++i) {
      const std::size_t from = static_cast<std::size_t>(previous_[static_cast<std::size_t>(i)]);
      if (distance[from] >= 0 || (map_.frameMask[from] & forbidden)) continue;
      distance[from] = distance[to] + 1;
      queue_.push_back(static_cast<int>(from));
    }
  }
  fields_.push_back(made);
  return distance;
}

Policy::Goal Policy::currentGoal() const {
  Goal goal;
  if (exitState != 0) {
    goal.exit = true;
    goal.what = "no way to the open exit";
    return goal;
  }
  const int last = frameAt(map_, lastFrame.column, lastFrame.row);
  if (wordActive) {
    const int revealed = frameAt(map_, revealedFrame.column, revealedFrame.row);
    int picture = -1;
    for (int k = 0; k < kFrameCodes; ++k)
      if ((frameCode(map_, k) % kFrameCodes + pictureShift) % kFrameCodes == activeWord) picture = k;
    goal = matchGoal(picture, revealed);
    goal.what = "no way from frame " + std::to_string(revealed) + " to the picture of its word in frame " +
                std::to_string(picture) + " without bumping another picture";
  } else {
    for (int k = 0; k < kFrameCodes; ++k)
      if (frameCode(map_, k) < kFrameCodes && k != last) goal.touch |= static_cast<uint8_t>(1 << k);
    if (variant_.target >= 0 && (goal.touch & 1 << variant_.target))
      goal.touch = static_cast<uint8_t>(1 << variant_.target);
    goal.avoid = static_cast<uint8_t>(last >= 0 ? 1 << last : 0);
    goal.what = "no way to a question mark";
  }
  if (variant_.bucket >= 0 && itemThere(map_, variant_.bucket)) {
    // A bucket first: no frame on the way but the one the play needs.
    goal.item = variant_.bucket;
    goal.forbidden = static_cast<uint8_t>(0x7F & ~goal.avoid);
    goal.what = "no way to bucket " + std::to_string(variant_.bucket);
  }
  // With a word in play any frame stops the touch, without one a question mark.
  goal.stoppers = 0x7F;
  if (!wordActive)
    for (int k = 0; k < kFrameCodes; ++k)
      if (frameCode(map_, k) >= kFrameCodes) goal.stoppers &= static_cast<uint8_t>(~(1 << k));
  return goal;
}

bool Policy::reached(int spot, const Goal& goal) const {
  if (goal.item >= 0) return takesItem(spot, goal.item, goal.stoppers);
  if (goal.exit) return map_.inExit[spot];
  return (map_.frameMask[spot] & goal.touch) && !(map_.frameMask[spot] & goal.avoid);
}

}  // namespace bot
