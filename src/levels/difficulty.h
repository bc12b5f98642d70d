#pragma once
// How the chosen difficulty sets the Murkles' pace and number.
#include <cstdint>

extern int16_t murkleWander;     // the lower, the more often a Murkle steps at random
extern int16_t murkleStepDelay;  // frames between a Murkle's steps

// Easy: 1 Murkle, slow and wandering; Medium: 2 or 3; Hard: every start.
void applyDifficulty();

void resetDifficulty();
void inspectDifficulty();
