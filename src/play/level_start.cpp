/*
 * Puts a level into its starting state, for a first load and for a restart after a catch.
 * startLevel clears the counters and marks of the last attempt, picks the picture and question
 * shifts, and redraws the status bar. Only then does it call loadLevel, and the Murkles and the
 * hero's cell are set after that.
 */
#include <array>

#include "devices/speaker.h"
#include "devices/timer.h"
#include "kits/graphics/graphics.h"
#include "levels/level_loader.h"
#include "levels/match_state.h"
#include "levels/score.h"
#include "levels/touch_frames.h"
#include "play/game_loop.h"
#include "play/hero_motion.h"
#include "records/action_flags.h"
#include "records/demo_mode.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/miss_mark.h"
#include "records/pages.h"
#include "records/play_state.h"
#include "records/random_numbers.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "world/murkles.h"
#include "world/slime.h"

namespace {

// Empty picture slots, no word, and the blank bottom line.
void clearStatusBar() {
  gfx::setActivePage(page::kStaticSheet);
  gfx::setColor(0);
  gfx::setFillStyle(gfx::kSolid, 7);
  for (int i = 0; i < kFrameCount; ++i) {
    wordBarSlot[i] = kUnmatchedSlot;
    // Neighbouring boxes share an edge: slot 0 spans x 144 to 167, slot 1 167 to 190, and slot 6
    // ends at 305.
    gfx::drawRect(144 + 23 * i, 5, 167 + 23 * i, 28, gfx::kOutlineAndFill);
  }
  gfx::setFillStyle(gfx::kSolid, 3);
  gfx::drawRect(60, 18, 126, 28, gfx::kFill);
  gfx::bufferToPage(residentBuffers.statusLine, 0, 0, 0, 184, 319, 199, page::kStaticSheet);
}

void refillSlimeForLevel() {
  levelStartRefill();
  drawSlimeMeter();
  while (ActionFlags.slime != 0) ActionFlags.slime = 0;
}

}  // namespace

// In a demo the frames always reveal and show the same words.
void shufflePictures() {
  // This branch takes nothing from the random generator, so a demo's later draws do not shift.
  if (demoMode) {
    pictureShift = 2;
    questionShift = 3;
    return;
  }
  // The question shift is 1 to 6, never 0. The picture shift is 0 to 6 and is drawn again until it
  // differs, so the number of values taken from the generator varies.
  questionShift = static_cast<int16_t>(1 + random(6));
  do pictureShift = static_cast<int16_t>(random(7));
  while (pictureShift == questionShift);
}

void startLevel() {
  stopEffect();
  entryTimer = 60;
  heroFrame = 0;
  heroFacing = 1;
  ScorePopup.framesLeft = 0;
  ScorePopup.kind = 0;
  slimeUsedThisLevel = 0;
  booksCollected = 0;

  shufflePictures();

  wordActive = 0;
  lastFrame = FrameCell{};
  murkleCount = murkleStartCount;
  heroCaught = 0;
  exitState = 0;
  MissMark.framesLeft = 0;
  animateStatusIcons = 1;

  clearStatusBar();
  levelStartRequest = 0;
  matchCount = 0;
  refillSlimeForLevel();
  gfx::setActivePage(page::kStaticSheet);
  gfx::setFillStyle(gfx::kSolid, 3);
  gfx::drawRect(60, 4, 126, 14, gfx::kFill);
  gfx::drawRect(60, 18, 125, 28, gfx::kFill);

  loadLevel();
  // A first load draws the score; a restart after a catch would leave the
  // box it just cleared empty until the next points.
  drawScore();

  placeMurklesAtStarts();

  FrameClock = 0;
  // The hero's cell comes from his screen position and the scroll, so both must be set by now.
  // With heroX 96 and scrollX 10 the column is 80 / 8 + 10 - 1 = 19; with heroY 111 and scrollY 5
  // the row is 80 / 8 + 5 = 15.
  heroCol = static_cast<int16_t>((heroX - 16) / 8 + scrollX - 1);
  heroRow = static_cast<int16_t>((heroY - 31) / 8 + scrollY);
}
