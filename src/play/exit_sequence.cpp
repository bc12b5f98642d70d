/*
 * Plays the hero's way out over the page on show, then passes on to the next level or the
 * episode's ending. It blocks on the timer throughout, and playFrame calls it once the exit state
 * is 2.
 */
#include "play/exit_sequence.h"

#include <algorithm>

#include "devices/timer.h"
#include "kits/graphics/graphics.h"
#include "play/episode_ending.h"
#include "play/game_loop.h"
#include "records/demo_mode.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/pages.h"
#include "records/play_state.h"
#include "records/render_state.h"
#include "world/hero_sprites.h"
#include "world/render_frame.h"
#include "world/slime.h"

namespace {

constexpr int kExitPictures = 5;
constexpr uint16_t kPictureTicks = 12;
constexpr int kBonusHolds = 6;
constexpr int kLevels = 20;

void drawBonus(int ex, int ey, bool label) {
  gfx::drawText(ex, ey, "500");
  // Kept from starting left of 16: ex = 24 would give 4.
  if (label) gfx::drawText(std::max(16, ex - 20), ey - 8, "Bonus #2");
}

// The popup stays a while, "500" drawn all through each wait.
void holdBonus(int ex, int ey) {
  // Six holds of 12 ticks, 72 in all.
  for (int hold = 0; hold < kBonusHolds; ++hold) {
    FrameClock = 0;
    while (FrameClock < kPictureTicks) {
      drawBonus(ex, ey, false);
      waitTowards(kPictureTicks);
    }
    drawBonus(ex, ey, true);
  }
}

}  // namespace

bool standsInExit(int column, int row) {
  return row == exitRow + 5 && (column == exitColumn || column == exitColumn - 1);
}

bool exitSequence() {
  gfx::showPage(drawnPage);
  murkleCount = 0;
  renderFrame();
  gfx::showPage(drawnPage);

  // Grid cells become screen pixels: column 10 with scrollX 4 gives 80 + 16 - 32 = 64.
  const int ex = 8 * exitColumn + 16 - 8 * scrollX;
  const int ey = 8 * exitRow + 32 - 8 * scrollY;
  const int top = 40 * heroFigure + 33;
  for (int k = 1; k <= kExitPictures; ++k) {
    waitTicks(kPictureTicks);
    gfx::copyRect(32 * k + 16, top, 32 * k + 47, top + 39, page::kStaticSheet, ex, ey, drawnPage);
    if (slimeUsedThisLevel) continue;
    gfx::setActivePage(drawnPage);
    gfx::selectFont(gfx::kTransparentText);
    // Odd pictures use colour 14, even ones 13; the last is odd, so the hold stays in 14.
    gfx::setColor(13 + k % 2);
    drawBonus(ex, ey, true);
    if (k == kExitPictures) holdBonus(ex, ey);
    gfx::selectFont(gfx::kOpaqueText);
  }

  levelStartRequest = 2;
  // A demo leaves levelIndex alone; its caller puts the player's level back.
  if (demoMode) return false;
  ++levelIndex;
  // After the last level the index goes from 19 to 20, and episodeEnding sets it back to 0.
  if (levelIndex < kLevels)
    gfx::showPage(drawnPage);
  else
    episodeEnding();
  return true;
}
