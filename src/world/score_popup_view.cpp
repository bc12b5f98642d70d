/*
 * Draws the award text for as long as framesLeft lasts, counting it down once per drawn frame.
 * That count is also the height offset, so time and movement cannot drift apart.
 */
#include "world/score_popup_view.h"

#include "kits/graphics/graphics.h"
#include "levels/score.h"
#include "records/level_state.h"
#include "world/view_tiles.h"

namespace {

const char* bonusLabel(int kind) {
  switch (kind) {
    case 1:
      return "Bonus #1";
    case 3:
      return "Bonus #3";
    default:
      return nullptr;
  }
}

}  // namespace

void drawScorePopup(int back) {
  ScorePopupRecord& popup = ScorePopup;
  if (popup.framesLeft <= 0) return;
  if (popup.column < scrollX || popup.column > scrollX + kViewColumns || popup.row < scrollY ||
      popup.row > scrollY + kViewRows) {
    popup.framesLeft = 0;
    return;
  }
  // Five rows down the view with 20 frames left, y is 40 + 20 = 60; each frame takes one off.
  const int x = 8 * (popup.column - scrollX), y = 8 * (popup.row - scrollY) + popup.framesLeft;
  gfx::selectFont(gfx::kTransparentText);
  // The display pages alternate, so the text flickers between two colours.
  gfx::setColor(back == 0 ? 13 : 14);
  popup.text[sizeof popup.text - 1] = '\0';
  gfx::drawText(x + 16, y + 32, popup.text);
  const char* label = bonusLabel(popup.kind);
  // The label is wider than the points and needs three columns of view on either side.
  if (label && popup.column - 3 >= scrollX && popup.column + 3 <= scrollX + kViewColumns)
    gfx::drawText(x - 4, y + 24, label);
  --popup.framesLeft;
  gfx::selectFont(gfx::kOpaqueText);
}
