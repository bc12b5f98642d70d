/*
 * Builds a complete frame in the display page that is not drawnPage, painting from back to front.
 * The view is scrolled first, since the positions of everything drawn depend on it. Background,
 * letters and tiles come before the actors, front tiles cover the actors, and the status bar and
 * borders go on last. The status-bar pictures are animated on the static sheet, from which the bar
 * is then copied.
 */
#include "world/render_frame.h"

#include "kits/graphics/graphics.h"
#include "levels/match_state.h"
#include "play/game_loop.h"
#include "records/level_tables.h"
#include "records/pages.h"
#include "records/render_state.h"
#include "world/actors_view.h"
#include "world/background.h"
#include "world/markers.h"
#include "world/picture_frames.h"
#include "world/score_popup_view.h"
#include "world/slime_view.h"
#include "world/view_scroll.h"
#include "world/view_tiles.h"

namespace {

constexpr int kSlotCount = 7;

// The matched pictures in the status bar flip between their two frames.
void animateStatusBar() {
  // While this is off the pictures in the level's frames stop wiggling too, as they read the same
  // statusIconFrame.
  if (!animateStatusIcons) return;
  for (int i = 0; i < kSlotCount; ++i) {
    // The timer passes 7 on every eighth call, so a picture flips every eight frames.
    if (++statusIconTimer[i] <= 7) continue;
    statusIconTimer[i] = 0;
    statusIconFrame[i] ^= 1;
    // Checked only after the flip: a picture without a slot still needs its frame number for the
    // level's picture frames.
    const int slot = wordBarSlot[i];
    if (slot < 0 || slot >= kSlotCount) continue;
    const int f = statusIconFrame[i] & 1;
    // Slots are 23 apart and pictures 24 wide, so neighbours share a pixel column; slot 2 starts
    // at x 190.
    gfx::copyRect(24 * i, 24 * f, 24 * i + 23, 24 * f + 23, page::kWordArt, 144 + 23 * slot, 5, page::kStaticSheet);
  }
}

// The letters of the secret word still to take, from their images in page 2's top strip.
void drawLetters(const ViewTiles& view, int back) {
  for (int i = 0; i < kLetterSpotCount; ++i) {
    const TileSpot& spot = LetterSpots[i];
    if (!view.shows(spot.column, spot.row)) continue;
    gfx::copyRect(16 * i, 0, 16 * i + 15, 15, page::kBackground, view.tileX(spot.column), view.tileY(spot.row), back);
  }
}

void drawAnimatedTiles(const ViewTiles& view, int back) {
  // Runs 0, 1, 2, 3 and back to 0, one step a frame for all tiles together.
  animPhase = static_cast<int16_t>((animPhase + 1) & 3);
  for (int i = 0; i < animatedCount && i < kMaxAnimatedTiles; ++i)
    drawTileFrame(view, AnimatedTiles[i].column, AnimatedTiles[i].row, animPhase, back);
}

// The status bar and the borders cover whatever was drawn outside the play window.
void drawScreenFrame(int back) {
  // These four pieces leave 16-303 by 32-183 open, so the drawing steps before may spill over the
  // edges of that window.
  gfx::copyRect(0, 0, 319, 31, page::kStaticSheet, 0, 0, back);
  gfx::copyRect(0, 32, 15, 199, page::kStaticSheet, 0, 32, back);
  gfx::copyRect(304, 32, 319, 199, page::kStaticSheet, 304, 32, back);
  gfx::copyRect(0, 184, 319, 199, page::kStaticSheet, 0, 184, back);
}

}  // namespace

void renderFrame() {
  animateStatusBar();
  const ViewShift shift = scrollView();
  const ViewTiles view = viewTiles();
  const int back = page::otherDisplay(drawnPage);
  gfx::setActivePage(back);
  drawBackground(view, shift, back);
  drawLetters(view, back);
  drawAnimatedTiles(view, back);
  drawExitAndEntry(view, back);
  drawPictureFrames(view, back);
  drawHero(back);
  drawMurkles(view, back);
  drawFallers(view, back);
  drawFrontTiles(view, back);
  drawSlimePours(back);
  drawMissMark(back);
  drawScorePopup(back);
  drawScreenFrame(back);
  // Changed only when the page is complete; the next frame picks the other page from it, so the
  // two alternate.
  drawnPage = static_cast<int16_t>(back);
  // Set again so that the caller finds this page active even if a drawing step switched it.
  gfx::setActivePage(back);
}
