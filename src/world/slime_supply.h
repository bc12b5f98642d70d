#pragma once
// The hero's slime: five portions, shown by the meter in the status bar.
#include <cstdint>

extern int16_t slimeUsed;           // portions used, 0 (full) to 5 (empty); kept from game to game
extern int16_t slimeUsedThisLevel;  // some slime was poured in this level: no exit bonus

// Paints the supply left, (18,20)-(41 - 4 slimeUsed, 23) of page 5, in colour
// 13; only the part left, so it follows a refill.
void drawSlimeMeter();
// A bucket's slime by difficulty: Easy all, Medium 3 portions, Hard 2.
void bucketRefill();

void resetSlimeSupply();
