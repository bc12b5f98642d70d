#include "records/play_state.h"

int16_t levelStartRequest = 0;
int16_t exitState = 0;
int16_t demoFrame = 0;

void resetPlayState() { levelStartRequest = exitState = demoFrame = 0; }
