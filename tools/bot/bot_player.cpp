#include "bot_player.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "bot_machine.h"
#include "bot_policy.h"
#include "level_map.h"
#include "levels/match_state.h"
#include "levels/touch_frames.h"
#include "levels/words.h"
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

constexpr int kNear = 14;         // columns and rows within which a Murkle is worth a look ahead
constexpr int kFallerNear = 5;    // columns
constexpr int kStuckFrames = 40;  // frames without any way before the bot gives up
constexpr int kMostAhead = 160;
constexpr int kLongestWay = 2000;    // frames from one checkpoint to the next before the way is given up
constexpr int kNoNearer = 400;       // frames without coming nearer the goal before the way is given up
constexpr int kNoNearerLooks = 150;  // looks ahead without coming nearer the goal, likewise
constexpr int kDeepest = 96;         // checkpoints whose ways are told apart by where they lead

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

struct Ahead {
  int frames = 0;  // played before the hero was caught, or all of them
  bool caught = false;
  std::array<uint8_t, kMostAhead> played{};
};

// The moves first, then the policy, from the state `before`, which is put
// back afterwards: how far the hero got and what was pressed. The policy
// keeps the ways it found (they hold whatever the play does) and its last
// call's answers, which the caller asks again.
Ahead lookAhead(Policy& policy, const std::vector<uint8_t>& moves, int frames, const MachineState& before) {
  frames = std::min(frames, kMostAhead);
  Ahead ahead;
  for (; ahead.frames < frames; ++ahead.frames) {
    const std::size_t i = static_cast<std::size_t>(ahead.frames);
    const uint8_t bits = i < moves.size() ? moves[i] : policy.nextBits();
    ahead.played[i] = bits;
    const FrameEnd end = playBits(bits, true);
    if (end == FrameEnd::won) {
      ++ahead.frames;  // the frame that wins is a safe one to play
      break;
    }
    if (end != FrameEnd::goesOn) {
      ahead.caught = true;
      break;
    }
  }
  before.restore();
  return ahead;
}

// The moves found safe, and as many of the policy's frames after them as
// the look ahead showed safe for three quarters of its length.
std::vector<uint8_t> keptMoves(const Ahead& ahead, std::size_t moves, int budget) {
  const std::size_t kept = std::max<std::size_t>({moves, 1, static_cast<std::size_t>(budget * 3 / 4)});
  return {ahead.played.begin(), ahead.played.begin() + std::min<std::size_t>(kept, ahead.frames)};
}

// The first of the moves after which the hero is not caught in the frames
// ahead; failing that, the first of two moves one after the other; none when
// every one of them has him caught.
std::vector<uint8_t> safeMoves(Policy& policy, uint8_t plan, const Variant& variant, MachineState& before,
                               int& probes) {
  const int budget = variant.budget;
  const uint8_t up = kDemoUp, left = kDemoLeft, right = kDemoRight;
  // Going on first, then slime, then jumps, waiting and stepping back; an
  // eager player pours first and asks afterwards.
  std::vector<std::vector<uint8_t>> choices = {{}};
  if (slimeUsed < kSlimePortions)
    choices.insert(variant.eager ? choices.begin() : choices.end(), {{static_cast<uint8_t>(plan | kDemoSlime)},
                                                                     {static_cast<uint8_t>(left | kDemoSlime)},
                                                                     {static_cast<uint8_t>(right | kDemoSlime)}});
  choices.insert(choices.end(), {std::vector<uint8_t>(5, up),
                                 std::vector<uint8_t>(4, up | left),
                                 std::vector<uint8_t>(4, up | right),
                                 {0, 0, 0},
                                 std::vector<uint8_t>(8, 0),
                                 std::vector<uint8_t>(4, left),
                                 std::vector<uint8_t>(4, right)});
  before.save();
  // Moves that begin with those of an earlier try up to the frame that had
  // the hero caught are caught there again: the same frames from the same
  // state. Such a try is not played, but it counts as a look ahead all the
  // same, as the looks steer when the bot gives a way up.
  std::vector<std::vector<uint8_t>> caughtStarts;
  auto tryMoves = [&](const std::vector<uint8_t>& moves) {
    ++probes;
    for (const std::vector<uint8_t>& start : caughtStarts)
      if (start.size() <= moves.size() && std::equal(start.begin(), start.end(), moves.begin()))
        return std::vector<uint8_t>{};
    const Ahead ahead = lookAhead(policy, moves, budget + static_cast<int>(moves.size()), before);
    if (ahead.caught && static_cast<std::size_t>(ahead.frames) < moves.size())
      caughtStarts.emplace_back(moves.begin(), moves.begin() + ahead.frames + 1);
    return ahead.caught ? std::vector<uint8_t>{} : keptMoves(ahead, moves.size(), budget);
  };
  for (const std::vector<uint8_t>& choice : choices)
    if (std::vector<uint8_t> safe = tryMoves(choice); !safe.empty()) return safe;
  for (std::size_t first = 1; first < choices.size(); ++first)
    for (std::size_t second = 1; second < choices.size(); ++second) {
      std::vector<uint8_t> moves = choices[first];
      moves.insert(moves.end(), choices[second].begin(), choices[second].end());
      if (std::vector<uint8_t> safe = tryMoves(moves); !safe.empty()) return safe;
    }
  return {};
}

std::string caughtBy() {
  for (int i = 0; i < fallerCount; ++i)
    if (FallerTable[i].state == 2) return "caught by a faller";
  return "caught by a Murkle";
}

// The search's books, shared by every copy of the process; one copy plays
// at a time, so they are the same in every run.
struct Ledger {
  long frames = 0;  // played in all the ways tried
  int probes = 0, backtracks = 0;
  int bestMatches = -1;
  std::array<char, 240> failure{};
  std::array<uint64_t, kDeepest> reachedState{};  // where the latest way from each checkpoint led
  bool won = false, filled = false;               // a win, or else a recording that fills its room
  int playFrames = 0, matches = 0, pours = 0, books = 0, longestStill = 0, bitCount = 0;
  std::array<uint8_t, kDemoInputSize> bits{};
};

// One copy's play since the level start.
struct Run {
  explicit Run(const LevelMap& map) : policy(map) {}
  Policy policy;
  MachineState beforeLooks;  // the play as it stands while the moves are tried ahead
  std::deque<uint8_t> pending;
  int frames = 0, pours = 0, still = 0, longestStill = 0, stuckFrames = 0;
  int16_t slimeBefore = 0;
};

enum class SegmentEnd { checkpoint, won, lost };

// What the checkpoints count: words revealed and matched, buckets taken (and slime poured).
long progressOf(const LevelMap& map) {
  return matchCount * 2L + wordActive + 64L * (100 - itemsLeft(map, true)) + 8192L * exitState;
}

uint64_t mix(uint64_t hash, long value) { return (hash ^ static_cast<uint64_t>(value)) * 1099511628211ULL; }

// Where a way led: enough of the play's state to tell two ways that came to
// the same place apart from two that did not.
uint64_t stateOf(const LevelMap& map) {
  uint64_t hash = 14695981039346656037ULL;
  for (long value :
       {long{heroCol}, long{heroRow}, long{jumpCount}, long{heroFacing}, long{slimeUsed}, long{murkleCount},
        long{matchCount}, long{wordActive}, long{activeWord}, long{exitState}, long{booksCollected}, progressOf(map)})
    hash = mix(hash, value);
  for (int i = 0; i < murkleCount; ++i)
    hash = mix(mix(mix(hash, MurkleTable[i].column), MurkleTable[i].row), MurkleTable[i].state);
  for (int i = 0; i < fallerCount; ++i) hash = mix(hash, FallerTable[i].row);
  return hash;
}

// The failure of the way that matched most words, with the word it left
// waiting for its picture.
void noteFailure(Ledger& ledger, const std::string& failure) {
  if (matchCount <= ledger.bestMatches) return;
  ledger.bestMatches = matchCount;
  std::string waiting;
  if (wordActive && activeWord >= 0 && activeWord < kWordCount)
    waiting = std::string(", the word \"") + WordSlots[static_cast<std::size_t>(activeWord)].data() +
              "\" waiting for its picture";
  std::snprintf(ledger.failure.data(), ledger.failure.size(), "%s%s", failure.c_str(), waiting.c_str());
}

class Search {
 public:
  Search(const LevelMap& map, const LevelStart& start, const BotSettings& settings, Ledger& ledger)
      : map_(map), start_(start), settings_(settings), ledger_(ledger) {}

  // From the checkpoint the process stands at, each way in turn in a copy
  // of the process, until one wins.
  bool explore(Run& run, int depth) {
    std::vector<uint64_t> reached;
    for (const Variant& variant : variantsAt(run)) {
      if (exhausted()) return false;
      std::fflush(stdout);
      std::fflush(stderr);
      const pid_t child = forkCopy();
      if (child == 0) _exit(playOn(run, variant, depth, reached) ? 0 : 1);
      if (child < 0) return false;
      int status = 1;
      waitpid(child, &status, 0);
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
      ++ledger_.backtracks;
      if (depth < kDeepest) reached.push_back(ledger_.reachedState[depth]);
    }
    return false;
  }

 private:
  bool playOn(Run& run, const Variant& variant, int depth, const std::vector<uint64_t>& reached) {
    std::string failure;
    const SegmentEnd end = playSegment(run, variant, failure);
    if (settings_.showWays)
      std::fprintf(stderr,
                   "way at depth %d, %s: %s at frame %d, column %d row %d, %d matched, slime %d used, %d probes\n",
                   depth, variant.name().c_str(),
                   end == SegmentEnd::won          ? "won"
                   : end == SegmentEnd::checkpoint ? "checkpoint"
                                                   : failure.c_str(),
                   run.frames, heroCol, heroRow, matchCount, slimeUsed, ledger_.probes);
    if (end == SegmentEnd::won) return true;
    if (end == SegmentEnd::lost) {
      noteFailure(ledger_, failure + " with " + std::to_string(matchCount) + " of 7 words matched");
      return false;
    }
    if (depth < kDeepest) {
      const uint64_t state = stateOf(map_);
      ledger_.reachedState[depth] = state;
      if (std::find(reached.begin(), reached.end(), state) != reached.end()) return false;  // tried already
    }
    return explore(run, depth + 1);
  }

  bool exhausted() const { return ledger_.probes > settings_.maxProbes || ledger_.frames > settings_.maxSearchFrames; }

  // The ways to go on from a checkpoint, the bot's usual one first.
  std::vector<Variant> variantsAt(const Run& run) const {
    Variant usual;
    usual.turn = settings_.seed;
    usual.greed = 10 + settings_.seed * 7 % 23;
    usual.budget = settings_.budget;
    usual.hunt = settings_.hunt;
    std::vector<Variant> variants{usual};
    Variant other = usual;
    other.turn = usual.turn + 1;
    other.greed = 10 + (settings_.seed + 1) * 7 % 23;
    variants.push_back(other);
    Variant eager = usual;
    eager.eager = true;
    variants.push_back(eager);
    Variant farther = usual;
    farther.budget = usual.budget * 2;
    variants.push_back(farther);
    if (!wordActive && exitState == 0)
      for (int k = 0; k < static_cast<int>(map_.frames.size()); ++k)
        if (cellCode(map_.frames[k].column, map_.frames[k].row) < 7) {
          Variant first = usual;
          first.target = k;
          variants.push_back(first);
        }
    for (std::size_t n = 0; n < map_.items.size(); ++n)
      if (map_.bucket[n] && itemThere(map_, static_cast<int>(n))) {
        Variant bucket = usual;
        bucket.bucket = static_cast<int>(n);
        variants.push_back(bucket);
      }
    // Standing still is no sight for a recording.
    if (!settings_.recording)
      for (int wait : {24, 64}) {
        Variant waiting = usual;
        waiting.wait = wait;
        variants.push_back(waiting);
      }
    (void)run;
    return variants;
  }

  SegmentEnd playSegment(Run& run, const Variant& variant, std::string& failure) {
    run.policy.follow(variant);
    run.pending.assign(static_cast<std::size_t>(variant.wait), 0);
    const long progress = progressOf(map_) + run.pours;
    const int16_t wrongBefore = wrongCount;
    const int begun = run.frames;
    uint64_t goal = 0;
    int nearest = -1, nearerAt = run.frames, nearerProbes = ledger_.probes;
    for (;;) {
      if (run.frames - begun > kLongestWay) {
        failure = "no word revealed or matched, no bucket taken, no slime poured in " + std::to_string(kLongestWay) +
                  " frames, at frame " + std::to_string(run.frames);
        return SegmentEnd::lost;
      }
      if ((settings_.recording ? demoFrame : run.frames) >= settings_.maxFrames) {
        if (settings_.recording) keepFilled(run);
        failure = "not won in " + std::to_string(settings_.maxFrames) + " frames";
        return SegmentEnd::lost;
      }
      // A proof keeps no recording: its bytes go round the buffer.
      if (!settings_.recording && demoFrame >= kDemoInputSize - 1) demoFrame = 0;
      if (exhausted()) {
        failure = "out of search at frame " + std::to_string(run.frames);
        return SegmentEnd::lost;
      }
      if (run.pending.empty()) {
        const uint8_t plan = run.policy.nextBits();
        run.stuckFrames = run.policy.stuck.empty() ? 0 : run.stuckFrames + 1;
        if (run.stuckFrames > kStuckFrames) {
          failure = run.policy.stuck;
          return SegmentEnd::lost;
        }
        // Dodging a Murkle back and forth for ever is no way.
        const int distance = run.policy.goalDistance();
        if (run.policy.goalKey() != goal || (distance >= 0 && (nearest < 0 || distance < nearest))) {
          goal = run.policy.goalKey();
          nearest = distance;
          nearerAt = run.frames;
          nearerProbes = ledger_.probes;
        } else if (run.frames - nearerAt > kNoNearer || ledger_.probes - nearerProbes > kNoNearerLooks) {
          failure = "no nearer to what the play needs in " + std::to_string(run.frames - nearerAt) + " frames and " +
                    std::to_string(ledger_.probes - nearerProbes) + " looks ahead, at frame " +
                    std::to_string(run.frames);
          return SegmentEnd::lost;
        }
        if (dangerNear(start_.difficulty)) {
          const std::vector<uint8_t> moves = safeMoves(run.policy, plan, variant, run.beforeLooks, ledger_.probes);
          if (moves.empty()) {
            failure = "no move near a Murkle or faller but is caught, at frame " + std::to_string(run.frames) +
                      " in column " + std::to_string(heroCol) + " row " + std::to_string(heroRow);
            return SegmentEnd::lost;
          }
          run.pending.assign(moves.begin(), moves.end());
        } else {
          run.pending.push_back(plan);
        }
      }
      const uint8_t bits = run.pending.front();
      run.pending.pop_front();
      ++run.frames;
      ++ledger_.frames;
      run.still = bits == 0 ? run.still + 1 : 0;
      run.longestStill = std::max(run.longestStill, run.still);
      const FrameEnd end = playBits(bits);
      if (slimeUsed > run.slimeBefore) run.pours += slimeUsed - run.slimeBefore;
      run.slimeBefore = slimeUsed;
      if (end == FrameEnd::won) {
        keepWin(run);
        return SegmentEnd::won;
      }
      if (end != FrameEnd::goesOn) {
        failure = (end == FrameEnd::caught ? caughtBy() : std::string("the demo ended")) + " at frame " +
                  std::to_string(run.frames);
        return SegmentEnd::lost;
      }
      // A wrong picture hides the word again and lets a Murkle out: no way
      // forward, however it came about (a jump away from a Murkle or faller).
      if (wrongCount != wrongBefore) {
        failure = "bumped a wrong picture at frame " + std::to_string(run.frames) + " in column " +
                  std::to_string(heroCol) + " row " + std::to_string(heroRow);
        return SegmentEnd::lost;
      }
      if (progressOf(map_) + run.pours != progress) return SegmentEnd::checkpoint;
    }
  }

  void keepWin(const Run& run) {
    ledger_.won = true;
    keepPlay(run, demoFrame + 1);  // the frame that ended the level used the byte demoFrame
  }

  // A recording of a level too long for its room: the way that matched
  // most words, and of those the one that poured most slime, in case no
  // way wins.
  void keepFilled(const Run& run) {
    if (ledger_.filled &&
        (matchCount < ledger_.matches || (matchCount == ledger_.matches && run.pours <= ledger_.pours)))
      return;
    ledger_.filled = true;
    keepPlay(run, demoFrame);
  }

  void keepPlay(const Run& run, int bytes) {
    ledger_.playFrames = run.frames;
    ledger_.matches = matchCount;
    ledger_.pours = run.pours;
    ledger_.books = booksCollected;
    ledger_.longestStill = run.longestStill;
    ledger_.bitCount = std::min(bytes, kDemoInputSize);
    std::copy_n(demoInput(), ledger_.bitCount, ledger_.bits.begin());
  }

  const LevelMap& map_;
  const LevelStart& start_;
  const BotSettings& settings_;
  Ledger& ledger_;
};

}  // namespace

pid_t forkCopy() {
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0 && (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)) _exit(1);
  return child;
}

LevelPlay playLevel(const tools::LevelFile& file, const LevelStart& start, const BotSettings& settings) {
  LevelMap map = pathsOf(file);
  beginLevel(start);
  markLoadedLevel(map);
  void* shared = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  LevelPlay play;
  if (shared == MAP_FAILED) {
    play.failure = "no memory for the search";
    return play;
  }
  Ledger& ledger = *new (shared) Ledger;
  Run run(map);
  run.slimeBefore = slimeUsed;
  Search(map, start, settings, ledger).explore(run, 0);
  play.won = ledger.won;
  play.filled = !ledger.won && ledger.filled;
  play.probes = ledger.probes;
  play.searched = ledger.frames;
  play.backtracks = ledger.backtracks;
  if (play.won || play.filled) {
    play.bits.assign(ledger.bits.begin(), ledger.bits.begin() + ledger.bitCount);
    play.frames = ledger.playFrames;
    play.matches = ledger.matches;
    play.pours = ledger.pours;
    play.books = ledger.books;
    play.longestStill = ledger.longestStill;
  }
  if (!play.won) {
    if (!play.filled) play.matches = std::max(ledger.bestMatches, 0);
    play.failure = ledger.failure[0] ? ledger.failure.data() : "no way tried";
    play.failure +=
        " (" + std::to_string(ledger.frames) + " frames tried in " + std::to_string(ledger.backtracks + 1) + " ways)";
  }
  ledger.~Ledger();
  munmap(shared, sizeof(Ledger));
  return play;
}

}  // namespace bot
