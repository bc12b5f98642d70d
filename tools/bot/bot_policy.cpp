#include "bot_policy.h"

#include <algorithm>
#include <cstdint>

#include "levels/match_state.h"
#include "levels/touch_frames.h"
#include "play/demo_playback.h"
#include "records/hero_state.h"
#include "records/level_grids.h"
#include "records/play_state.h"
#include "world/slime.h"

namespace bot {
namespace {

constexpr int kFrameCodes = 7;
constexpr std::size_t kFieldsKept = 16;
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
  queue_.reserve(spots);
  seen_.assign(spots, 0);
  steps_.resize(spots);
  parent_.resize(spots);
  firstStep_.resize(spots);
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

uint8_t Policy::nextBits() {
  stuck.clear();
  const int here = map_.spotOf(heroCol, heroRow, jumpCount);
  if (here < 0) {
    stuck = "the hero stood where his moves never lead";
    return 0;
  }
  // The way to a book found last is followed while the play stands as it
  // did and the hero is where the way says.
  const long key = playKey();
  if (key == wayKey_ && step_ < way_.size() && way_[step_].from == here) return demoBits(way_[step_++].keys);
  way_.clear();
  wayKey_ = -1;
  const Goal goal = currentGoal();
  // A book close by first, or with the slime running low a bucket however
  // far, whichever is nearer; then what the play needs.
  if (goal.item < 0) {
    const int nearby = nearbyItem(here, goal.forbidden);
    if (slimeUsed >= kLowSlime) {
      const int* buckets = bucketField(goal.forbidden);
      const int m = bestMove(here, buckets);
      if (m >= 0 && (nearby < 0 || buckets[map_.paths.moves[m]] + 1 < steps_[nearby]))
        return demoBits(map_.paths.moveKeys[m]);
    }
    if (nearby >= 0) {
      for (int spot = nearby; spot != here; spot = parent_[spot])
        way_.push_back({parent_[spot], map_.paths.moveKeys[firstStep_[spot]]});
      std::reverse(way_.begin(), way_.end());
      wayKey_ = key;
      step_ = 0;
      return demoBits(way_[step_++].keys);
    }
  }
  const int* way = goalField(goal);
  const int m = bestMove(here, way);
  if (m < 0) {
    stuck = goal.what;
    return 0;
  }
  return demoBits(map_.paths.moveKeys[m]);
}

// Of the moves from here, the first in the variant's turn of those that
// come nearest.
int Policy::bestMove(int here, const int* distance) const {
  const levelcheck::HeroPaths& paths = map_.paths;
  const int begin = paths.firstMove[here], count = paths.firstMove[here + 1] - begin;
  int best = -1, bestDistance = -1;
  for (int j = 0; j < count; ++j) {
    const int m = begin + (j + variant_.turn) % count;
    const int d = distance[static_cast<std::size_t>(paths.moves[m])];
    if (d >= 0 && (best < 0 || d < bestDistance)) {
      best = m;
      bestDistance = d;
    }
  }
  return best;
}

const int* Policy::goalField(const Goal& goal) {
  uint64_t key = 14695981039346656037ULL;
  for (uint64_t value : {uint64_t{1}, uint64_t{goal.exit}, static_cast<uint64_t>(goal.item + 1), uint64_t{goal.touch},
                         uint64_t{goal.avoid}, uint64_t{goal.forbidden}})
    key = mixKey(key, value);
  return field(
      key, goal.forbidden, [&](int spot) { return reached(spot, goal); }, INT32_MAX);
}

// A book is always worth a detour; a bucket only when the slime it gives
// back would not spill over a full supply.
bool Policy::holdsItem(int spot, bool buckets) const {
  for (uint16_t n : map_.itemsTouched[static_cast<std::size_t>(spot)])
    if (itemThere(map_, n) && (map_.bucket[n] ? buckets || slimeUsed >= kBucketPortions : !buckets)) return true;
  return false;
}

// The ways to the buckets still there, however far.
const int* Policy::bucketField(uint8_t forbidden) {
  uint64_t key = mixKey(mixKey(14695981039346656037ULL, 3), forbidden);
  for (std::size_t n = 0; n < map_.items.size(); ++n)
    if (map_.bucket[n]) key = mixKey(key, itemThere(map_, static_cast<int>(n)));
  return field(
      key, forbidden, [&](int spot) { return holdsItem(spot, true); }, INT32_MAX);
}

// Breadth first from here, as far as the bot would go for a book or
// bucket: the nearest spot that takes one, -1 for none.
int Policy::nearbyItem(int here, uint8_t forbidden) {
  const levelcheck::HeroPaths& paths = map_.paths;
  if (++stamp_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    stamp_ = 1;
  }
  queue_.clear();
  queue_.push_back(here);
  seen_[here] = stamp_;
  steps_[here] = 0;
  for (std::size_t next = 0; next < queue_.size(); ++next) {
    const int from = queue_[next];
    if (steps_[from] >= variant_.greed) break;
    const int begin = paths.firstMove[from], count = paths.firstMove[from + 1] - begin;
    for (int j = 0; j < count; ++j) {
      const int m = begin + (j + variant_.turn) % count;
      const int to = paths.moves[m];
      if (seen_[to] == stamp_ || (map_.frameMask[to] & forbidden)) continue;
      seen_[to] = stamp_;
      steps_[to] = steps_[from] + 1;
      parent_[to] = from;
      firstStep_[to] = m;  // the move that comes here
      if (holdsItem(to, false)) return to;
      queue_.push_back(to);
    }
  }
  return -1;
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

// What decides the goal: the exit, the word in play, the frame touched
// last, the matches and the items left.
long Policy::playKey() const {
  long items = 0;
  for (std::size_t n = 0; n < map_.items.size(); ++n) items += itemThere(map_, static_cast<int>(n));
  return exitState | wordActive << 2 | activeWord << 3 | (frameAt(map_, lastFrame.column, lastFrame.row) + 1) << 6 |
         matchCount << 10 | items << 14 | static_cast<long>(slimeUsed) << 22;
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
  return goal;
}

bool Policy::reached(int spot, const Goal& goal) const {
  if (goal.item >= 0) {
    const std::vector<uint16_t>& items = map_.itemsTouched[spot];
    return std::find(items.begin(), items.end(), goal.item) != items.end();
  }
  if (goal.exit) return map_.inExit[spot];
  return (map_.frameMask[spot] & goal.touch) && !(map_.frameMask[spot] & goal.avoid);
}

}  // namespace bot
