#include "devices/speaker.h"
#include "devices/timer.h"
#include "kits/graphics/graphics.h"
#include "records/action_flags.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/pages.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "world/hero_sprites.h"
#include "world/render_frame.h"
#include "world/sequences.h"

namespace {

constexpr int kAnd = 1, kOr = 2;
constexpr int kWalkBackFrames = 6;  // the first six of each walk table

void putLifter(const gfx::KitBuffer& picture, const gfx::KitBuffer& mask, int x, int y) {
  gfx::putImage(mask, kAnd, x, y, drawnPage);
  gfx::putImage(picture, kOr, x, y, drawnPage);
}

// The picture alone, without its mask: the play window is black.
void drawHeroPicture() {
  gfx::bufferToPage(heroSprites[heroFrame].picture, 0, 0, heroX, heroY - 31, heroX + 23, heroY, drawnPage);
}

// FrameClock is not reset first: the time since the last reset counts.
void waitForClock(uint16_t ticks) {
  while (FrameClock < ticks) waitTowards(ticks);
}

// Back across the black play window, one 8-pixel step per 4 ticks, without
// ever turning. The height goes along while it can; the walk ends when the
// hero is level with his start, or would pass it.
void walkBack() {
  const bool goingLeft = heroX > startHeroX;
  const int16_t dx = goingLeft ? -8 : 8;
  const int16_t dy = heroY > startHeroY ? -8 : 8;
  const auto& frames = goingLeft ? walkLeftFrames : walkRightFrames;
  gfx::setFillStyle(gfx::kSolid, 0);
  for (int step = 0; goingLeft ? heroX > startHeroX : heroX < startHeroX; step = (step + 1) % kWalkBackFrames) {
    heroFrame = frames[step];
    heroX = static_cast<int16_t>(heroX + dx);
    if (heroY != startHeroY) heroY = static_cast<int16_t>(heroY + dy);
    drawHeroPicture();
    waitForClock(4);
    FrameClock = 0;
    gfx::drawRect(16, 32, 304, 184, gfx::kFill);
  }
}

}  // namespace

void liftHero() {
  const ResidentBuffers& b = residentBuffers;
  const int x = heroX - 48 > 0 ? heroX - 48 : 0;
  int y = 8;
  clearLatched(ActionFlags.anyKey);
  clearLatched(ActionFlags.quit);
  clearLatched(ActionFlags.escape);
  while (y < heroY - 72) {
    waitTicks(1);
    renderFrame();
    putLifter(b.lifterDown, b.lifterDownMask, x, y);
    gfx::showPage(drawnPage);
    y += 8;
  }
  heroVisible = 0;
  heroFrame = 0;
  while (y > 0) {
    waitTicks(GameSettings.frameDelay);
    renderFrame();
    putLifter(b.lifterUp, b.lifterUpMask, x, y);
    gfx::showPage(drawnPage);
    y -= 4;
    heroY = static_cast<int16_t>(heroY - 4);  // the view may follow him up
  }
  heroVisible = 1;
}

void playCaught() {
  drawnPage = static_cast<int16_t>(gfx::shownPage());
  gfx::setActivePage(drawnPage);
  silenceSpeaker();
  FrameClock = 0;
  startEffect(caughtEffect);
  liftHero();
  fadeToBlack();
  gfx::clearPage(0, page::kDisplayA);
  gfx::clearPage(0, page::kDisplayB);
  gfx::setPalette(gamePalette);
  drawHeroPicture();
  waitForClock(15);
  walkBack();
}
