/*
 * Defines the level-to-level requests and the demo position, all zero at program start, when no
 * level start is pending.
 */
#include "records/play_state.h"

#include "platform/inspect.h"

int16_t levelStartRequest = 0;
int16_t exitState = 0;
int16_t demoFrame = 0;

void resetPlayState() { levelStartRequest = exitState = demoFrame = 0; }

void inspectPlayState() {
  pc::inspectNumber("levelStartRequest", &levelStartRequest);
  pc::inspectNumber("exitState", &exitState);
  pc::inspectNumber("demoFrame", &demoFrame);
}
