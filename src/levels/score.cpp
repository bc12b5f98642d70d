/*
 * Keeps the points and the popup record and draws the number on the status page; changing the
 * score draws nothing until drawScore is called.
 */
#include "levels/score.h"

#include <cstdio>
#include <cstring>

#include "kits/graphics/graphics.h"
#include "platform/inspect.h"
#include "records/pages.h"

int32_t score = 0;
ScorePopupRecord ScorePopup;

void drawScore() {
  // Just enough for the longest value, -2147483648, with its end mark.
  char digits[12];
  std::snprintf(digits, sizeof digits, "%ld", static_cast<long>(score));
  gfx::setActivePage(page::kStaticSheet);
  gfx::setBackColor(3);
  gfx::setColor(0);
  // Going left 4 pixels per character centres the number: 1250 starts at 93 - 16 = 77.
  gfx::drawText(93 - 4 * static_cast<int>(std::strlen(digits)), 19, digits);
}

void resetScore() {
  score = 0;
  ScorePopup = {};
}

void inspectScore() {
  pc::inspectNumber("score", [] { return score; });
  pc::inspectText("ScorePopup.text", [] { return std::string(ScorePopup.text); });
  pc::inspectNumber("ScorePopup.column", &ScorePopup.column);
  pc::inspectNumber("ScorePopup.row", &ScorePopup.row);
  pc::inspectNumber("ScorePopup.framesLeft", &ScorePopup.framesLeft);
  pc::inspectNumber("ScorePopup.kind", &ScorePopup.kind);
}
