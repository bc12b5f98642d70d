/*
 * Steps Murkles through their pours and paints them into the back page. A Murkle's state is its
 * clock: 0 to 23 picks the pour image, 24 is the puddle, and a value outside that range is
 * skipped. The step that reaches 24 adds the score and sets the popup, so a pour is awarded once.
 */
#include "world/slime_view.h"

#include <cstdio>

#include "kits/graphics/graphics.h"
#include "levels/score.h"
#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/miss_mark.h"
#include "records/render_state.h"
#include "world/sprite_put.h"

namespace {

constexpr int kPuddle = 24;
constexpr int kPuddleImage = 7, kMissImage = 8;  // among the tall sprites; the pours come first
constexpr int kPopupFrames = 20;

void awardSlimedMurkle(const Murkle& murkle, int back) {
  const PointValue& award = PointValues[kMurkleAward];
  score += award.points;
  std::snprintf(ScorePopup.text, sizeof ScorePopup.text, "%s", award.text);
  ScorePopup.column = murkle.column;
  ScorePopup.row = static_cast<int16_t>(murkle.row - 5);
  ScorePopup.framesLeft = kPopupFrames;
  ScorePopup.kind = 0;
  drawScore();
  gfx::setActivePage(back);  // the score is drawn on the static sheet; the frame goes on in the back page
}

}  // namespace

void drawSlimePours(int back) {
  pouring = 0;
  for (int i = 0; i < murkleCount && i < kMaxMurkles; ++i) {
    Murkle& murkle = MurkleTable[i];
    if (murkle.state < 0 || murkle.state > kPuddle) continue;
    const int x = 8 * (murkle.column - scrollX) + 16, y = 8 * (murkle.row - scrollY) - 55;
    if (murkle.state < kPuddle && !heroCaught) {
      pouring = 1;
      // Only the drawing depends on the window; a pour scrolled out of sight still advances and
      // earns its award.
      if (x >= 0 && x < 288 && y >= 0 && y < 104) putSprite(tallSprites[pourFrames[murkle.state]], x, y, back);
      ++murkle.state;
      if (murkle.state == kPuddle) awardSlimedMurkle(murkle, back);
    } else {
      // Also reached in mid-pour once the hero is caught: the puddle is shown while the state
      // stays where it was.
      putSprite(tallSprites[kPuddleImage], x, y + 64, back);
    }
  }
}

void drawMissMark(int back) {
  if (MissMark.framesLeft <= 0) return;
  // Counted down before the window test, so a mark out of view runs out too.
  --MissMark.framesLeft;
  const int x = 8 * (MissMark.column - scrollX) + 16, y = 8 * (MissMark.row - scrollY - 8) + 33;
  if (x >= 0 && x <= 287 && y >= 0 && y <= 103) putSprite(tallSprites[kMissImage], x, y, back);
}
