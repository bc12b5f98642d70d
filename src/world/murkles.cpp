/*
 * Runs the Murkles frame by frame over a table whose first murkleCount entries are in use. For
 * each entry visit advances the timers, then steps sideways, then jumps, stands or falls, and last
 * tests for the hero, so support and touch are judged at the cell just reached. An entry that
 * visit gives up is closed over by removeMurkle. A Murkle's row is the one it stands on: its body
 * fills the rows just above.
 */
#include "world/murkles.h"

#include <algorithm>

#include "levels/difficulty.h"
#include "play/hero_motion.h"
#include "records/demo_mode.h"
#include "records/hero_state.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/random_numbers.h"

namespace {

constexpr uint8_t kSolid = 's';
constexpr uint8_t kLadder = 't';
constexpr int kLeftmostColumn = 4;
constexpr int kRightMargin = 7;  // the rightmost column is levelWidth - 7
constexpr int kJumpFrames = 9;

// Beyond the grid there is nothing to walk into or stand on.
uint8_t cellAt(int column, int row) {
  if (column < 0 || column >= kGridCellColumns || row < 0 || row >= kGridCellRows) return kEmptyCell;
  return cellCode(column, row);
}

int bodyHeight(const Murkle& murkle) { return murkleHeights[murkle.kind & 3]; }

// With the view at (40, 10) this takes columns 39 to 74 and rows 9 to 29.
bool inActivityBox(const Murkle& murkle) {
  return scrollX - 2 < murkle.column && murkle.column < scrollX + 35 && scrollY - 2 < murkle.row &&
         murkle.row <= scrollY + 19;
}

// Its body's rows, one column either side and two beyond its right edge.
bool wallBeside(const Murkle& murkle) {
  // At row 20 with height 3, rows 17 to 19 are searched; the floor in row 20 must not count as a
  // wall.
  for (int row = murkle.row - bodyHeight(murkle); row < murkle.row; ++row)
    for (int column = murkle.column - 1; column <= murkle.column + 4; ++column)
      if (cellAt(column, row) == kSolid) return true;
  return false;
}

bool headBumped(const Murkle& murkle) {
  const int top = murkle.row - bodyHeight(murkle);
  for (int column = murkle.column - 1; column <= murkle.column + 2; ++column)
    if (cellAt(column, top) == kSolid) return true;
  return false;
}

// A ladder now and then lets a walking Murkle through towards a hero well
// below it.
bool borne(const Murkle& murkle) {
  // One solid cell, or one ladder cell that refuses, is enough to hold it. Each ladder cell
  // reached makes its own draw, so standing on several makes slipping through rarer. The draw
  // comes first in the condition and is made even when the hero is not below.
  for (int column = murkle.column - 1; column <= murkle.column + 2; ++column) {
    const uint8_t code = cellAt(column, murkle.row);
    if (code == kSolid) return true;
    if (code != kLadder) continue;
    const bool letThrough = random(4) == 0 && murkle.row + 3 <= heroRow && murkle.state == kMurkleWalking;
    if (!letThrough) return true;
  }
  return false;
}

void stepAcross(Murkle& murkle) {
  // The timer must exceed the delay: with a delay of 2 it steps on every third frame.
  if (murkle.moveTimer <= murkleStepDelay) return;
  // A Murkle that is being slimed loses any jump under way. Its timer is not reset, so this
  // repeats on each visit until it walks again.
  if (murkle.state != kMurkleWalking) {
    murkle.jump = -1;
    return;
  }
  murkle.moveTimer = 0;
  // There is no standing still in the chase: in the hero's own column it steps right. Only the
  // random choice below can give 0.
  int direction = murkle.column <= heroCol ? 1 : -1;
  if (random(12 - murkleWander) == 0) direction = random(3) - 1;
  const int16_t before = murkle.column;
  // A level 100 wide allows columns 4 to 93. The left limit is applied last, so it wins in a very
  // narrow level.
  const int moved = std::max(std::min(murkle.column + direction, levelWidth - kRightMargin), kLeftmostColumn);
  murkle.column = static_cast<int16_t>(moved);
  // The wall test needs the new column, so the step is made first and undone if blocked.
  if (wallBeside(murkle)) murkle.column = before;
}

// False when the Murkle has fallen out of the level.
bool stepUpOrDown(Murkle& murkle) {
  // A jump counts 0 to 8 while rising a row a frame, nine rows in all, and is -1 otherwise. No
  // support is looked for meanwhile, so it passes up through ladders.
  if (murkle.jump >= 0) {
    --murkle.row;
    if (++murkle.jump == kJumpFrames) murkle.jump = -1;
    // Solid cells at the top row end the jump and take back this frame's rise.
    if (headBumped(murkle)) {
      murkle.jump = -1;
      ++murkle.row;
    }
    return true;
  }
  if (borne(murkle)) {
    // Only a supported, walking Murkle below the hero may start to jump; the rise itself begins on
    // its next visit.
    if (murkle.row > heroRow && murkle.state == kMurkleWalking && random(8 * murkleWander) == 0) murkle.jump = 0;
    return true;
  }
  ++murkle.row;
  return murkle.row <= levelHeight - 1;
}

// For a hero at column 10, row 20, columns 9 to 13 and rows 17 to 21 catch him. Stunned and slimed
// Murkles are harmless.
void touchHero(const Murkle& murkle) {
  if (murkle.state != kMurkleWalking) return;
  if (heroCol - 2 < murkle.column && murkle.column <= heroCol + 3 && heroRow - 4 < murkle.row &&
      murkle.row <= heroRow + 1)
    heroCaught = 1;
}

// False when the entry leaves the table.
bool visit(Murkle& murkle) {
  ++murkle.moveTimer;
  // From 64 it stays put for 29 visits; the 30th takes it to 34, which becomes walking, and it
  // moves in that same visit.
  if (murkle.state >= kMurkleLastStunned) {
    if (--murkle.state >= kMurkleLastStunned) return true;
    murkle.state = kMurkleWalking;
  }
  // Outside the box a Murkle is frozen but kept; a puddle is dropped there.
  if (!inActivityBox(murkle)) return murkle.state != kMurklePuddle;
  stepAcross(murkle);
  if (!stepUpOrDown(murkle)) return false;
  touchHero(murkle);
  return true;
}

// The entries behind move up; the move timers and start cells stay with
// their table positions.
void removeMurkle(int index) {
  const int count = std::min<int>(murkleCount, kMaxMurkles);
  for (int i = index; i + 1 < count; ++i) {
    Murkle& to = MurkleTable[i];
    const Murkle& from = MurkleTable[i + 1];
    to.state = from.state;
    to.column = from.column;
    to.row = from.row;
    to.kind = from.kind;
    to.walkStep = from.walkStep;
    to.jump = from.jump;
  }
  murkleCount = static_cast<int16_t>(count - 1);
}

}  // namespace

void updateMurkles() {
  int i = 0;
  // The bound is worked out anew each round because a removal shortens the table.
  while (i < std::min<int>(murkleCount, kMaxMurkles)) {
    if (visit(MurkleTable[i]))
      ++i;
    else
      removeMurkle(i);  // the entry that moves up is visited next, in this frame
  }
}

void murkleAppears(int column, int row) {
  if (murkleCount > kMaxMurkles - 1) murkleCount = kMaxMurkles - 1;
  // The slot's moveTimer is left as it was.
  Murkle& murkle = MurkleTable[murkleCount];
  murkle.column = static_cast<int16_t>(column);
  // One row further down, so that the given row becomes the lowest of its body.
  murkle.row = static_cast<int16_t>(row + 1);
  murkle.kind = static_cast<int16_t>(demoMode ? murkleCount % 4 : random(4));
  murkle.state = kMurkleJustAppeared;
  murkle.walkStep = 0;
  murkle.jump = -1;
  ++murkleCount;
}

// Works on the whole table whatever murkleCount says, and leaves that count and the move timers
// alone.
void placeMurklesAtStarts() {
  for (Murkle& murkle : MurkleTable) {
    murkle.column = murkle.startColumn;
    murkle.row = murkle.startRow;
    murkle.walkStep = 0;
    murkle.state = kMurkleWalking;
    murkle.kind = static_cast<int16_t>(random(4));
    murkle.jump = -1;
  }
}
