#include "bot_player.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "level_map.h"
#include "levels/match_state.h"
#include "levels/touch_frames.h"
#include "platform/inspect.h"
#include "play/demo_playback.h"
#include "records/hero_state.h"
#include "records/level_grids.h"
#include "records/level_tables.h"
#include "records/play_state.h"
#include "records/resident.h"
#include "world/murkles.h"
#include "world/slime.h"

namespace bot {
namespace {

constexpr int kFrameCodes = 7;
constexpr int kNear = 14;         // columns and rows within which a Murkle is worth a look ahead
constexpr int kFallerNear = 5;    // columns
constexpr int kLowSlime = 3;      // portions used from which the bot goes for a bucket anywhere
constexpr int kStuckFrames = 40;  // frames without any way before the bot gives up
constexpr int kPatience = 150;    // frames without a word revealed or matched before waiting is no choice

uint8_t demoBits(uint8_t keys) {
  return static_cast<uint8_t>(
      (keys & levelcheck::kKeyUp ? kDemoUp : 0) | (keys & levelcheck::kKeyDown ? kDemoDown : 0) |
      (keys & levelcheck::kKeyLeft ? kDemoLeft : 0) | (keys & levelcheck::kKeyRight ? kDemoRight : 0));
}

int frameAt(const LevelMap& map, FrameCell cell) {
  for (int k = 0; k < kFrameCodes; ++k)
    if (map.frames[k].column == cell.column && map.frames[k].row == cell.row) return k;
  return -1;
}

uint8_t frameCode(const LevelMap& map, int k) { return cellCode(map.frames[k].column, map.frames[k].row); }

// The shortest way to what the play needs next, one frame at a time.
class Policy {
 public:
  Policy(const LevelMap& map, const BotSettings& settings)
      : map_(map),
        greed_(10 + settings.seed * 7 % 23),
        turn_(settings.seed),
        distance_(map.paths.spots.size()),
        parent_(map.paths.spots.size()),
        keys_(map.paths.spots.size()) {}

  std::string stuck;  // why the last call found no way

  uint8_t nextBits() {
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
    Goal goal = currentGoal();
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

 private:
  struct Goal {
    bool exit = false;
    uint8_t touch = 0, avoid = 0, forbidden = 0;
    std::string what;  // said when there is no way
  };

  Goal currentGoal() const {
    Goal goal;
    if (exitState != 0) {
      goal.exit = true;
      goal.what = "no way to the open exit";
      return goal;
    }
    if (wordActive) {
      const int revealed = frameAt(map_, revealedFrame);
      int picture = -1;
      for (int k = 0; k < kFrameCodes; ++k)
        if ((frameCode(map_, k) % kFrameCodes + pictureShift) % kFrameCodes == activeWord) picture = k;
      goal.touch = static_cast<uint8_t>(picture >= 0 ? 1 << picture : 0);
      goal.avoid = static_cast<uint8_t>(revealed >= 0 ? 1 << revealed : 0);
      goal.forbidden = static_cast<uint8_t>(0x7F & ~goal.touch & ~goal.avoid);
      goal.what = "no way from frame " + std::to_string(revealed) + " to the picture of its word in frame " +
                  std::to_string(picture) + " without bumping another picture";
      return goal;
    }
    const int last = frameAt(map_, lastFrame);
    for (int k = 0; k < kFrameCodes; ++k)
      if (frameCode(map_, k) < kFrameCodes && k != last) goal.touch |= static_cast<uint8_t>(1 << k);
    goal.avoid = static_cast<uint8_t>(last >= 0 ? 1 << last : 0);
    goal.what = "no way to a question mark";
    return goal;
  }

  bool reached(int spot, const Goal& goal) const {
    if (goal.exit) return map_.inExit[spot];
    return (map_.frameMask[spot] & goal.touch) && !(map_.frameMask[spot] & goal.avoid);
  }

  // A book or bucket still there; with the slime running low, a bucket
  // however far.
  bool holdsItem(int spot, int distance) const {
    const bool wantBucket = slimeUsed >= kLowSlime;
    for (uint16_t n : map_.itemsTouched[spot])
      if (cellCode(map_.items[n].column, map_.items[n].row) == map_.items0[n] &&
          (distance <= greed_ || (wantBucket && map_.bucket[n])))
        return true;
    return false;
  }

  // Breadth first from here: the nearest spot that meets the goal, and the
  // nearest with an item if it lies within the bot's greed.
  std::pair<int, int> search(int here, const Goal& goal) {
    std::fill(distance_.begin(), distance_.end(), -1);
    std::deque<int> queue{here};
    distance_[here] = 0;
    int phaseHit = -1, itemHit = -1;
    const levelcheck::HeroPaths& paths = map_.paths;
    while (!queue.empty()) {
      const int from = queue.front();
      queue.pop_front();
      if (distance_[from] >= greed_ && phaseHit >= 0 && slimeUsed < kLowSlime) break;
      const int begin = paths.firstMove[from], count = paths.firstMove[from + 1] - begin;
      for (int j = 0; j < count; ++j) {
        const int m = begin + (j + turn_) % count;
        const int to = paths.moves[m];
        if (distance_[to] >= 0 || (map_.frameMask[to] & goal.forbidden)) continue;
        distance_[to] = distance_[from] + 1;
        parent_[to] = from;
        keys_[to] = paths.moveKeys[m];
        if (phaseHit < 0 && reached(to, goal)) phaseHit = to;
        if (itemHit < 0 && holdsItem(to, distance_[to])) itemHit = to;
        if (phaseHit >= 0 && itemHit >= 0) return {phaseHit, itemHit};
        queue.push_back(to);
      }
    }
    return {phaseHit, itemHit};
  }

  // What decides the goal: the exit, the word in play, the frame touched
  // last, the matches and the items left.
  long playKey() const {
    long items = 0;
    for (std::size_t n = 0; n < map_.items.size(); ++n)
      items += cellCode(map_.items[n].column, map_.items[n].row) == map_.items0[n];
    return exitState | wordActive << 2 | activeWord << 3 | (frameAt(map_, lastFrame) + 1) << 6 | matchCount << 10 |
           items << 14;
  }

  struct Step {
    int from;
    uint8_t keys;
  };

  const LevelMap& map_;
  int greed_, turn_;
  std::vector<int> distance_, parent_;
  std::vector<uint8_t> keys_;
  std::vector<Step> way_;
  std::size_t step_ = 0;
  long wayKey_ = -1;
};

bool dangerNear(int16_t difficulty) {
  for (int i = 0; i < murkleCount; ++i) {
    const Murkle& m = MurkleTable[i];
    const bool active = m.state == kMurkleWalking || m.state >= kMurkleLastStunned;
    if (active && std::abs(m.column - heroCol) <= kNear && std::abs(m.row - heroRow) <= kNear) return true;
  }
  if (difficulty == kEasy) return false;
  for (int i = 0; i < fallerCount; ++i) {
    const Faller& f = FallerTable[i];
    if (std::abs(f.column - heroCol) <= kFallerNear && f.topRow <= heroRow && f.bottomRow >= heroRow - 6) return true;
  }
  return false;
}

constexpr int kMostAhead = 160;

struct Ahead {
  int frames = 0;  // played before the hero was caught, or all of them
  bool caught = false;
  std::array<uint8_t, kMostAhead> played{};
};

// The moves first, then the policy, in a copy of the process; the copy
// reports how far the hero got and what it pressed.
Ahead lookAhead(Policy& policy, const std::vector<uint8_t>& moves, int frames) {
  frames = std::min(frames, kMostAhead);
  std::fflush(stdout);
  std::fflush(stderr);
  int pipeEnds[2];
  Ahead ahead;
  ahead.caught = true;
  if (pipe(pipeEnds) != 0) return ahead;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    pc::watchInspectFrames({});  // the frames ahead are no part of a trace
    ahead.caught = false;
    for (; ahead.frames < frames; ++ahead.frames) {
      const std::size_t i = static_cast<std::size_t>(ahead.frames);
      const uint8_t bits = i < moves.size() ? moves[i] : policy.nextBits();
      ahead.played[i] = bits;
      const FrameEnd end = playBits(bits);
      if (end == FrameEnd::won) break;
      if (end != FrameEnd::goesOn) {
        ahead.caught = true;
        break;
      }
    }
    const ssize_t written = write(pipeEnds[1], &ahead, sizeof ahead);
    _exit(written == sizeof ahead ? 0 : 1);
  }
  close(pipeEnds[1]);
  if (child > 0 && read(pipeEnds[0], &ahead, sizeof ahead) != sizeof ahead) ahead = Ahead{0, true, {}};
  close(pipeEnds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return ahead;
}

// The moves found safe, and as many of the policy's frames after them as
// the look ahead showed safe for half its length.
std::vector<uint8_t> keptMoves(const Ahead& ahead, std::size_t moves, int budget) {
  const std::size_t kept = std::max<std::size_t>({moves, 1, static_cast<std::size_t>(budget / 2)});
  return {ahead.played.begin(), ahead.played.begin() + std::min<std::size_t>(kept, ahead.frames)};
}

// The first of the moves after which the hero is not caught in the frames
// ahead; failing that, the first of two moves one after the other; failing
// that, the one that keeps him longest.
std::vector<uint8_t> safeMoves(Policy& policy, uint8_t plan, bool restless, const BotSettings& settings, int& probes) {
  const uint8_t up = kDemoUp, left = kDemoLeft, right = kDemoRight;
  // Going on first, then slime, then jumps, waiting and stepping back; once
  // the play has not gone on for long, only going on and slime.
  std::vector<std::vector<uint8_t>> choices = {{}};
  if (slimeUsed < kSlimePortions)
    choices.insert(choices.end(), {{static_cast<uint8_t>(plan | kDemoSlime)},
                                   {static_cast<uint8_t>(left | kDemoSlime)},
                                   {static_cast<uint8_t>(right | kDemoSlime)}});
  if (!restless)
    choices.insert(choices.end(), {std::vector<uint8_t>(5, up),
                                   std::vector<uint8_t>(4, up | left),
                                   std::vector<uint8_t>(4, up | right),
                                   {0, 0, 0},
                                   std::vector<uint8_t>(8, 0),
                                   std::vector<uint8_t>(4, left),
                                   std::vector<uint8_t>(4, right)});
  std::vector<uint8_t> best = {plan};
  int longest = -1;
  auto tryMoves = [&](const std::vector<uint8_t>& moves) {
    ++probes;
    const Ahead ahead = lookAhead(policy, moves, settings.budget + static_cast<int>(moves.size()));
    if (!ahead.caught) return keptMoves(ahead, moves.size(), settings.budget);
    if (ahead.frames > longest) {
      longest = ahead.frames;
      best = keptMoves(ahead, moves.size(), 0);
    }
    return std::vector<uint8_t>{};
  };
  for (const std::vector<uint8_t>& choice : choices)
    if (std::vector<uint8_t> safe = tryMoves(choice); !safe.empty()) return safe;
  for (std::size_t first = 1; first < choices.size(); ++first)
    for (std::size_t second = 1; second < choices.size(); ++second) {
      std::vector<uint8_t> moves = choices[first];
      moves.insert(moves.end(), choices[second].begin(), choices[second].end());
      if (std::vector<uint8_t> safe = tryMoves(moves); !safe.empty()) return safe;
    }
  return best.empty() ? std::vector<uint8_t>{plan} : best;
}

std::string caughtBy() {
  for (int i = 0; i < fallerCount; ++i)
    if (FallerTable[i].state == 2) return "caught by a faller";
  return "caught by a Murkle";
}

}  // namespace

LevelPlay playLevel(const tools::LevelFile& file, const LevelStart& start, const BotSettings& settings) {
  LevelMap map = pathsOf(file);
  beginLevel(start);
  markLoadedLevel(map);
  Policy policy(map, settings);
  LevelPlay play;
  std::deque<uint8_t> pending;
  int still = 0, stuckFrames = 0, lastProgress = 0;
  int16_t wordBefore = 0;
  int16_t slimeBefore = slimeUsed;
  while ((settings.recording ? demoFrame : play.frames) < settings.maxFrames) {
    // A proof keeps no recording: its bytes go round the buffer.
    if (!settings.recording && demoFrame >= kDemoInputSize - 1) demoFrame = 0;
    if (play.probes > settings.maxProbes) {
      play.failure = "out of looks ahead at frame " + std::to_string(play.frames);
      break;
    }
    if (pending.empty()) {
      const uint8_t plan = policy.nextBits();
      stuckFrames = policy.stuck.empty() ? 0 : stuckFrames + 1;
      if (stuckFrames > kStuckFrames) {
        play.failure = policy.stuck;
        break;
      }
      if (dangerNear(start.difficulty)) {
        const bool restless = play.frames - lastProgress > kPatience;
        const std::vector<uint8_t> moves = safeMoves(policy, plan, restless, settings, play.probes);
        pending.assign(moves.begin(), moves.end());
      } else {
        pending.push_back(plan);
      }
    }
    const uint8_t bits = pending.front();
    pending.pop_front();
    ++play.frames;
    still = bits == 0 ? still + 1 : 0;
    play.longestStill = std::max(play.longestStill, still);
    const FrameEnd end = playBits(bits);
    if (slimeUsed > slimeBefore) play.pours += slimeUsed - slimeBefore;
    slimeBefore = slimeUsed;
    if (matchCount != play.matches || wordActive != wordBefore || play.frames - lastProgress > 2 * kPatience)
      lastProgress = play.frames;
    wordBefore = wordActive;
    play.matches = matchCount;
    play.books = booksCollected;
    if (end != FrameEnd::goesOn) {
      // The frame that ended the level used the byte demoFrame.
      play.bits.assign(demoInput(), demoInput() + demoFrame + 1);
      play.won = end == FrameEnd::won;
      if (play.won) return play;
      play.failure = (end == FrameEnd::caught ? caughtBy() : std::string("the demo ended")) + " at frame " +
                     std::to_string(play.frames);
      break;
    }
  }
  if (play.bits.empty()) play.bits.assign(demoInput(), demoInput() + demoFrame);
  if (play.failure.empty()) play.failure = "not won in " + std::to_string(settings.maxFrames) + " frames";
  play.failure += " with " + std::to_string(play.matches) + " of 7 words matched";
  return play;
}

}  // namespace bot
