#include <algorithm>

#include "devices/speaker.h"
#include "devices/timer.h"
#include "kits/graphics/graphics.h"
#include "levels/match_state.h"
#include "levels/touch_frames.h"
#include "play/game_loop.h"
#include "play/hero_motion.h"
#include "records/action_flags.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/pages.h"
#include "records/random_numbers.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "records/sprites.h"
#include "world/render_frame.h"
#include "world/sequences.h"
#include "world/sprite_put.h"

namespace {

constexpr int kSlotCount = 7;
constexpr int kPictureSide = 23;  // pixels moved per slot: 23 x 23
constexpr int kSparkleFrames = 20, kSpecksPerFrame = 40;
constexpr int16_t kArrivalFrames[] = {2, 3, 4, 5};

// The word whose matched picture lies in status-bar slot j; -1 for none.
int16_t wordInSlot(int slot) {
  for (int16_t k = 0; k < kSlotCount; ++k)
    if (wordBarSlot[k] == slot) return k;
  return -1;
}

// From slot j of the status bar onto the sign, column by column, each from
// the bottom up; the slot takes the empty look of page 5 pixel by pixel.
bool movePictureToSign(int x, int y, int slot) {
  const int sx = 144 + 23 * slot, ex = 16 + 23 * slot;
  for (int c = 0; c < kPictureSide; ++c)
    for (int r = kPictureSide - 1; r >= 0; --r) {
      if (sequenceAbort()) return false;
      gfx::setActivePage(drawnPage);
      gfx::putPixel(x + 110 + c, y - 32 + r, gfx::getPixel(sx + c, 5 + r));
      gfx::setActivePage(page::kStaticSheet);
      const int empty = gfx::getPixel(ex + c, 152 + r);
      gfx::putPixel(sx + c, 5 + r, empty);
      gfx::setActivePage(drawnPage);
      gfx::putPixel(sx + c, 5 + r, empty);
    }
  return true;
}

// The sign as it stands, in sparkleBuffer, gathering white specks.
void sparkleSign(int x, int y) {
  gfx::KitBuffer& sparkle = residentBuffers.sparkle;
  for (int n = 0; n < kSparkleFrames; ++n) {
    waitTicks(GameSettings.frameDelay);
    renderFrame();
    putSprite(largeSprites[6 + n % 5], x, y, drawnPage);
    gfx::drawToBuffer(&sparkle);
    for (int i = 0; i < kSpecksPerFrame; ++i) {
      const int sx = 1 + random(62);  // x first: the demo replays the generator's order
      const int sy = 1 + random(32);
      gfx::putPixel(sx, sy, 15);
    }
    gfx::drawToBuffer(nullptr);
    gfx::bufferToPage(sparkle, 0, 0, x + 90, y - 34, x + 154, y, drawnPage);
    gfx::showPage(drawnPage);
  }
}

// One matched picture carried onto the sign, sparkling, then gone.
bool carryPicture(int16_t x, int16_t y, int slot) {
  if (drawCourier(x, y, 6, 1, wordInSlot(slot))) return false;
  if (!movePictureToSign(x, y, slot)) return false;
  gfx::pageToBuffer(x + 90, y - 34, x + 154, y, drawnPage, residentBuffers.sparkle, 0, 0);
  waitTicks(10);
  startEffect(levelCompleteEffect);
  sparkleSign(x, y);
  gfx::setFillStyle(gfx::kSolid, 15);
  gfx::drawRect(x + 90, y - 34, x + 154, y, gfx::kOutlineAndFill);  // a blank sign
  waitTicks(10);
  return true;
}

// Down from the top of the view to above the hero. False when cut short.
bool arrive(int16_t x, int16_t& y, int16_t target) {
  for (; y < target - 32; y = static_cast<int16_t>(y + 8))
    if (drawCourier(x, y, 0)) return false;
  if (drawCourier(x, y, 1)) return false;
  for (; y <= target; y = static_cast<int16_t>(y + 4))
    if (drawCourier(x, y, 2)) return false;
  for (int16_t frame : kArrivalFrames)
    if (drawCourier(x, y, frame)) return false;
  return true;
}

}  // namespace

void celebrateLevel() {
  animateStatusIcons = 0;
  celebrate = 0;
  heroFrame = 0;
  heroFacing = 1;
  // Beside the hero, on the side with room, and never too high or too low.
  const int16_t x = static_cast<int16_t>(std::clamp(heroX > 66 ? heroX - 80 : heroX + 8, 8, 152));
  const int16_t target = static_cast<int16_t>(std::clamp(heroY - 64, 66, 134));
  int16_t y = 8;
  gfx::setFillStyle(gfx::kSolid, 15);
  gfx::setColor(0);
  clearLatched(ActionFlags.quit);
  clearLatched(ActionFlags.anyKey);
  clearLatched(ActionFlags.escape);
  if (!arrive(x, y, target)) return;
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (!carryPicture(x, y, slot)) return;
  stopEffect();
  for (; y > 0; y = static_cast<int16_t>(y - 4))
    if (drawCourier(x, y, 2)) return;
}
