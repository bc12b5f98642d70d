/*
 * Holds the drawing state that lasts from one frame to the next as plain globals. resetRenderState
 * puts the start values back, and inspectRenderState registers the variables by name for the state
 * dump. The start values stand twice, in the definitions and in the reset, so a change to one
 * needs the same change in the other.
 */
#include "records/render_state.h"

#include "platform/inspect.h"
#include "records/miss_mark.h"

int16_t drawnPage = 0;
int16_t animPhase = 0;
int16_t entryTimer = 0;
namespace {
// Staggered, so that the pictures do not all wiggle together.
constexpr std::array<int16_t, 7> kStartIconTimers = {0, 3, 5, 8, 10, 13, 15};
}  // namespace

std::array<int16_t, 7> statusIconTimer = kStartIconTimers;
// Without an initialiser it still starts as seven zeros, being a global.
std::array<int16_t, 7> statusIconFrame;
int16_t animateStatusIcons = 0;
int16_t heroVisible = 1;
int16_t pouring = 0;
MissMarkRecord MissMark;

void resetRenderState() {
  drawnPage = 0;
  animPhase = entryTimer = 0;
  statusIconTimer = kStartIconTimers;
  statusIconFrame = {};
  animateStatusIcons = 0;
  heroVisible = 1;
  pouring = 0;
  MissMark = {};
}

void inspectRenderState() {
  pc::inspectNumber("drawnPage", &drawnPage);
  pc::inspectNumber("animPhase", &animPhase);
  pc::inspectNumber("entryTimer", &entryTimer);
  pc::inspectNumber("heroVisible", &heroVisible);
  pc::inspectNumber("pouring", &pouring);
  pc::inspectNumbers("statusIconTimer", statusIconTimer);
  pc::inspectNumbers("statusIconFrame", statusIconFrame);
  pc::inspectNumber("animateStatusIcons", &animateStatusIcons);
  pc::inspectNumber("MissMark.column", &MissMark.column);
  pc::inspectNumber("MissMark.row", &MissMark.row);
  pc::inspectNumber("MissMark.framesLeft", &MissMark.framesLeft);
}
