#include "bot_policy.h"

#include <algorithm>
#include <deque>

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
constexpr int kLowSlime = 3;  // portions used from which the bot goes for a bucket anywhere

uint8_t demoBits(uint8_t keys) {
  return static_cast<uint8_t>(
      (keys & levelcheck::kKeyUp ? kDemoUp : 0) | (keys & levelcheck::kKeyDown ? kDemoDown : 0) |
      (keys & levelcheck::kKeyLeft ? kDemoLeft : 0) | (keys & levelcheck::kKeyRight ? kDemoRight : 0));
}

uint8_t frameCode(const LevelMap& map, int k) { return cellCode(map.frames[k].column, map.frames[k].row); }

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

void Policy::follow(const Variant& variant) {
  variant_ = variant;
  wayKey_ = -1;
  way_.clear();
  step_ = 0;
  const std::size_t spots = map_.paths.spots.size();
  distance_.resize(spots);
  parent_.resize(spots);
  keys_.resize(spots);
}

uint8_t Policy::nextBits() {
  const int here = map_.spotOf(heroCol, heroRow, jumpCount);
  const long key = playKey();
  // The way found last is followed while the play stands as it did and
  // the hero is where the way says.
  if (key == wayKey_ && step_ < way_.size() && way_[step_].from == here) return demoBits(way_[step_++].keys);
  stuck.clear();
  way_.clear();
  step_ = 0;
  wayKey_ = key;
  if (here < 0) {
    stuck = "the hero stood where his moves never lead";
    return 0;
  }
  const Goal goal = currentGoal();
  const auto [phaseHit, itemHit] = search(here, goal);
  const int chosen = itemHit >= 0 ? itemHit : phaseHit;
  if (chosen < 0) {
    stuck = goal.what;
    wayKey_ = -1;
    return 0;
  }
  for (int spot = chosen; spot != here; spot = parent_[spot]) way_.push_back({parent_[spot], keys_[spot]});
  std::reverse(way_.begin(), way_.end());
  return demoBits(way_[step_++].keys);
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
    goal.touch = static_cast<uint8_t>(picture >= 0 ? 1 << picture : 0);
    goal.avoid = static_cast<uint8_t>(revealed >= 0 ? 1 << revealed : 0);
    goal.forbidden = static_cast<uint8_t>(0x7F & ~goal.touch & ~goal.avoid);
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

// A book or bucket still there; with the slime running low, a bucket
// however far.
bool Policy::holdsItem(int spot, int distance) const {
  const bool wantBucket = slimeUsed >= kLowSlime;
  for (uint16_t n : map_.itemsTouched[spot])
    if (itemThere(map_, n) && (distance <= variant_.greed || (wantBucket && map_.bucket[n]))) return true;
  return false;
}

// Breadth first from here: the nearest spot that meets the goal, and the
// nearest with an item if it lies within the bot's greed.
std::pair<int, int> Policy::search(int here, const Goal& goal) {
  std::fill(distance_.begin(), distance_.end(), -1);
  std::deque<int> queue{here};
  distance_[here] = 0;
  int phaseHit = -1, itemHit = -1;
  const bool items = goal.item < 0;
  const levelcheck::HeroPaths& paths = map_.paths;
  while (!queue.empty()) {
    const int from = queue.front();
    queue.pop_front();
    if (phaseHit >= 0 && (!items || (distance_[from] >= variant_.greed && slimeUsed < kLowSlime))) break;
    const int begin = paths.firstMove[from], count = paths.firstMove[from + 1] - begin;
    for (int j = 0; j < count; ++j) {
      const int m = begin + (j + variant_.turn) % count;
      const int to = paths.moves[m];
      if (distance_[to] >= 0 || (map_.frameMask[to] & goal.forbidden)) continue;
      distance_[to] = distance_[from] + 1;
      parent_[to] = from;
      keys_[to] = paths.moveKeys[m];
      if (phaseHit < 0 && reached(to, goal)) phaseHit = to;
      if (items && itemHit < 0 && holdsItem(to, distance_[to])) itemHit = to;
      if (phaseHit >= 0 && (itemHit >= 0 || !items)) return {phaseHit, itemHit};
      queue.push_back(to);
    }
  }
  return {phaseHit, itemHit};
}

// What decides the goal: the exit, the word in play, the frame touched
// last, the matches and the items left.
long Policy::playKey() const {
  long items = 0;
  for (std::size_t n = 0; n < map_.items.size(); ++n) items += itemThere(map_, static_cast<int>(n));
  return exitState | wordActive << 2 | activeWord << 3 | (frameAt(map_, lastFrame.column, lastFrame.row) + 1) << 6 |
         matchCount << 10 | items << 14;
}

}  // namespace bot
