/*
 * Provides the courier's frame and the abort test for sequences that run outside the normal game
 * loop. drawCourier waits out the frame delay, lets renderFrame compose the scene, adds sign and
 * figure to drawnPage and shows it. The abort test is polled during the wait and again after the
 * sign.
 */
#include "world/sequences.h"

#include "devices/timer.h"
#include "kits/graphics/graphics.h"
#include "platform/inspect.h"
#include "platform/wait.h"
#include "records/action_flags.h"
#include "records/demo_mode.h"
#include "records/game_settings.h"
#include "records/pages.h"
#include "records/render_state.h"
#include "records/sprites.h"
#include "world/render_frame.h"
#include "world/sprite_put.h"

namespace {

// The word box of word w on page 4, without its margins: 58x8 of the word.
void copyWordBox(int word, int x, int y) {
  const int bx = 168 + 72 * (word % 2), by = 18 * (word / 2);
  // For word 3 the box is at (240, 18), and 246-303 by 22-29 is copied.
  gfx::copyRect(bx + 6, by + 4, bx + 63, by + 11, page::kWordArt, x, y, drawnPage);
}

// The rectangles go to the active page and the word to drawnPage; renderFrame must have run, as it
// makes them the same. A negative word leaves the sign blank.
void drawSign(int x, int y, int word) {
  gfx::setFillStyle(gfx::kSolid, 15);
  gfx::setColor(0);
  gfx::drawRect(x + 90, y - 34, x + 154, y, gfx::kOutlineAndFill);
  gfx::drawRect(x + 110, y - 32, x + 133, y - 10, gfx::kOutline);
  if (word >= 0) copyWordBox(word, x + 96, y - 8);
}

}  // namespace

int16_t sequenceAbort() {
  if (ActionFlags.escape || ActionFlags.quit) {
    // 161 pixels are seven slots of 23. The sheet itself is changed, so later frames show the bar
    // empty.
    gfx::copyRect(16, 152, 176, 174, page::kStaticSheet, 144, 5, page::kStaticSheet);  // seven empty slots
    while (ActionFlags.escape) pc::waitForKeyboard();
    return 1;
  }
  return demoMode && ActionFlags.anyKey ? 1 : 0;
}

int16_t drawCourier(int16_t x, int16_t y, int16_t frame, int16_t withSign, int16_t word) {
  FrameClock = 0;
  while (FrameClock < GameSettings.frameDelay) {
    if (sequenceAbort()) return 1;
    waitTowards(GameSettings.frameDelay);
  }
  renderFrame();
  if (withSign) {
    drawSign(x, y, word);
    if (sequenceAbort()) return 1;
  }
  // Drawn after the sign, so the figure covers it where they overlap.
  putSprite(largeSprites[frame], x, y, drawnPage);
  gfx::showPage(drawnPage);
  return 0;
}
