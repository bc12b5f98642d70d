#pragma once
// The one random generator of the game. Recorded demos replay as recorded
// only with this generator and the order of its calls.
#include <cstdint>

void seedRandom(uint32_t seed);
// 0..32767.
int randomValue();
// 0..|n|-1; 0 for n = 0.
int random(int n);

// Unseeded, as at program start.
void resetRandomNumbers();
void inspectRandomNumbers();
