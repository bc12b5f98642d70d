/*
 * Decides by a breadth-first search whether a deal can be won, and in how few frames. A node of
 * the search is a hero spot together with the packed state of the seven frames. The moves come
 * ready made from HeroPaths, while the effect of arriving at a spot comes from running the game's
 * touchFrames on the game's own variables and reading them back. These results are remembered, as
 * many ways lead to the same state and spot. A Prover places its level in the shared grid when it
 * is built, so another level must not be placed until its search is over.
 */
#include "level_deals.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "levels/match_state.h"
#include "levels/touch_frames.h"
#include "play/exit_sequence.h"
#include "play/game_loop.h"
#include "play/hero_motion.h"
#include "records/demo_mode.h"
#include "records/level_grids.h"
#include "records/level_tables.h"

namespace levelcheck {
namespace {

constexpr int kFrames = 7;
// One past the frame codes 0 to 6, and still small enough for the three bits it gets in a key.
constexpr int kNoFrame = kFrames;

// The frames between two game frames, when no wrong picture was bumped:
// whose words came out (each of them matched but the active one), the
// frame whose word waits for its picture, the frame touched last.
struct FramesState {
  uint8_t revealed = 0;
  uint8_t active = kNoFrame;
  uint8_t last = kNoFrame;
  // Bits 0-6 hold revealed, 7-9 active, 10-12 last. The starting state, with nothing revealed, is
  // 7 << 7 | 7 << 10 = 8064.
  int key() const { return revealed | active << 7 | last << 10; }
  // The active frame is revealed but not yet matched: five revealed with one of them active are
  // four matches.
  int matches() const { return std::popcount(revealed) - (active != kNoFrame ? 1 : 0); }
  bool won() const { return matches() == kFrames; }
};
// A key has 13 bits, so keys run up to 8191. They fit an int16_t and leave the negative values
// free for the marks in touched_.
constexpr int kFramesStates = 1 << 13;

FramesState fromKey(int key) {
  return {static_cast<uint8_t>(key & 0x7F), static_cast<uint8_t>(key >> 7 & 7), static_cast<uint8_t>(key >> 10 & 7)};
}

class Prover {
 public:
  Prover(const tools::LevelFile& level, const HeroPaths& paths, const Deal& deal)
      : paths_(paths), deal_(deal), nearIndex_(paths.spots.size(), -1) {
    // This must come before any touch, since touchOnce rewrites only the cells at the anchors and
    // takes the rest of the grid as it stands.
    placeLevel(level);
    for (const tools::FrameAnchor& anchor : tools::frameAnchors(level))
      if (anchor.code >= 0 && anchor.code < kFrames)
        anchors_[anchor.code] = {static_cast<int16_t>(anchor.cell.column), static_cast<int16_t>(anchor.cell.row)};
    // Numbers only the spots whose touch window holds an anchor, which keeps the rows of touched_
    // short.
    for (std::size_t i = 0; i < paths.spots.size(); ++i) {
      const TouchWindow window = touchWindow(paths.spots[i].column, paths.spots[i].row);
      bool near = false;
      for (const FrameCell& anchor : anchors_) near = near || window.holds(anchor.column, anchor.row, false);
      if (near) nearIndex_[i] = nearCount_++;
    }
  }

  DealProof search();

 private:
  // What the game's touchFrames does with the hero at spot to the frames in
  // that state; nothing when he bumps a wrong picture.
  std::optional<FramesState> touch(int spot, FramesState state);
  std::optional<FramesState> touchOnce(int spot, FramesState state);
  int codeAt(const FrameCell& cell) const {
    for (int code = 0; code < kFrames; ++code)
      if (anchors_[code] == cell) return code;
    return kNoFrame;
  }

  // Held by reference: the paths must outlive the Prover.
  const HeroPaths& paths_;
  Deal deal_;
  std::array<FrameCell, kFrames> anchors_{};
  std::vector<int> nearIndex_;  // spots with a frame in reach: their number among them, or -1
  int nearCount_ = 0;
  // By state, then by spot with a frame in reach: the state after the touch,
  // kWrong for a wrong picture, kUnknown before the first.
  static constexpr int16_t kUnknown = -1, kWrong = -2;
  // One row for each key, left empty until its state is first touched.
  std::vector<std::vector<int16_t>> touched_{kFramesStates};
};

std::optional<FramesState> Prover::touch(int spot, FramesState state) {
  const int near = nearIndex_[spot];
  // With no frame in reach the touch changes nothing, so the game code need not run.
  if (near < 0) return state;
  std::vector<int16_t>& known = touched_[state.key()];
  if (known.empty()) known.resize(nearCount_, kUnknown);
  if (known[near] == kUnknown) {
    const std::optional<FramesState> after = touchOnce(spot, state);
    known[near] = after ? static_cast<int16_t>(after->key()) : kWrong;
  }
  if (known[near] == kWrong) return std::nullopt;
  return fromKey(known[near]);
}

std::optional<FramesState> Prover::touchOnce(int spot, FramesState state) {
  // The grid still shows the state of the previous call, so every frame is written anew: its plain
  // code while hidden, code + kFrameCodes once revealed.
  for (int code = 0; code < kFrames; ++code)
    setCellCode(anchors_[code].column, anchors_[code].row,
                static_cast<uint8_t>(state.revealed >> code & 1 ? code + kFrameCodes : code));
  questionShift = static_cast<int16_t>(deal_.questionShift);
  pictureShift = static_cast<int16_t>(deal_.pictureShift);
  wordActive = state.active != kNoFrame;
  revealedFrame = wordActive ? anchors_[state.active] : FrameCell{};
  // A frame's word is its code moved on by the question shift: frame 5 with shift 3 has word (5 +
  // 3) % 7 = 1.
  activeWord = static_cast<int16_t>(wordActive ? (state.active + deal_.questionShift) % kFrames : 0);
  lastFrame = state.last != kNoFrame ? anchors_[state.last] : FrameCell{};
  matchCount = static_cast<int16_t>(state.matches());
  // Starts at zero so that any other value after the call tells of a wrong picture.
  wrongCount = 0;
  murkleCount = 0;
  celebrate = 0;
  heroCol = static_cast<int16_t>(paths_.spots[spot].column);
  heroRow = static_cast<int16_t>(paths_.spots[spot].row);
  touchFrames();
  celebrate = 0;
  if (wrongCount != 0) return std::nullopt;
  FramesState after;
  // Reads the new state back from the cells, by the same rule that wrote them.
  for (int code = 0; code < kFrames; ++code)
    if (cellCode(anchors_[code].column, anchors_[code].row) >= kFrameCodes) after.revealed |= 1 << code;
  if (wordActive) after.active = static_cast<uint8_t>(codeAt(revealedFrame));
  // A negative column counts as no frame.
  if (lastFrame.column >= 0) after.last = static_cast<uint8_t>(codeAt(lastFrame));
  // The frame touched last matters only while it hides its word.
  if (after.last != kNoFrame && (after.revealed >> after.last & 1) && after.active == kNoFrame) after.last = kNoFrame;
  return after;
}

// Goes layer by layer, one game frame each, so the first win found is a shortest one. While words
// are open each arrival is a touch; once all seven are matched the frames stay as they are and
// only the way to the exit is searched.
DealProof Prover::search() {
  DealProof proof;
  proof.deal = deal_;
  std::vector<std::vector<bool>> seen(kFramesStates);
  // True only on the first arrival at this spot in this state. Later arrivals took at least as
  // many frames and can be dropped.
  auto visit = [&](FramesState state, int spot) {
    std::vector<bool>& spots = seen[state.key()];
    if (spots.empty()) spots.resize(paths_.spots.size());
    if (spots[spot]) return false;
    spots[spot] = true;
    return true;
  };
  std::vector<std::pair<int, int>> layer{{FramesState{}.key(), 0}}, next;
  visit(FramesState{}, 0);
  // The start is layer zero, so frames is 1 while its moves are tried. The swap runs after the
  // body and makes the spots just found the next layer.
  for (int frames = 1; !layer.empty(); ++frames, layer.swap(next)) {
    next.clear();
    for (const auto& [key, spot] : layer) {
      const FramesState state = fromKey(key);
      for (int m = paths_.firstMove[spot]; m < paths_.firstMove[spot + 1]; ++m) {
        const int to = paths_.moves[m];
        // The exit is first tested on the move after the seventh match, not on the move that makes
        // it.
        if (state.won()) {
          if (standsInExit(paths_.spots[to].column, paths_.spots[to].row)) {
            proof.frames = frames;
            return proof;
          }
          if (visit(state, to)) next.emplace_back(key, to);
          continue;
        }
        const std::optional<FramesState> after = touch(to, state);
        // A wrong picture ends this way; other ways to the same spot may still go on.
        if (!after) continue;
        // The count rises when the waiting word meets its picture, so the state before the touch
        // names the word's frame.
        if (after->matches() > state.matches()) {
          proof.matched[state.active] = true;
          proof.mostMatched = std::max(proof.mostMatched, after->matches());
        }
        if (visit(*after, to)) next.emplace_back(after->key(), to);
      }
    }
  }
  // No spot is left to try: frames stays -1, while matched and mostMatched tell how far the search
  // came.
  return proof;
}

}  // namespace

std::string Deal::name() const {
  const std::string offsetName = "offset " + std::to_string(offset());
  return demo ? "the demo's deal (" + offsetName + ")" : offsetName;
}

std::vector<Deal> everyDeal() {
  std::vector<Deal> deals;
  // Only the difference of the shifts matters, so the picture shift can stay 0. Offset 0 is left
  // out, as it would put each picture in its own word's frame.
  for (int offset = 1; offset < kFrames; ++offset) deals.push_back({offset, 0, false});
  // shufflePictures runs with the demo flag set and leaves its result in the two shifts; the flag
  // is put back at once.
  const int16_t wasDemo = demoMode;
  demoMode = 1;
  shufflePictures();
  demoMode = wasDemo;
  deals.push_back({questionShift, pictureShift, true});
  return deals;
}

// Overwrites the game's grid, hero and frame variables and does not restore them.
DealProof proveDeal(const tools::LevelFile& level, const HeroPaths& paths, const Deal& deal) {
  return Prover(level, paths, deal).search();
}

}  // namespace levelcheck
