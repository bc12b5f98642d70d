#pragma once
// How the play loop moves from level to level.
#include <cstdint>

extern int16_t levelStartRequest;  // 0 none, 1 start levelIndex (again), 2 the next one after an exit
extern int16_t exitState;          // 0 closed, 1 open, 2 the hero stands in it
extern int16_t demoFrame;          // the demo's byte for this frame; 0 when its level starts

void resetPlayState();
void inspectPlayState();
