#pragma once
// The hero's slime: five portions, poured one at a time on the nearest
// walking Murkle ahead of him, refilled by buckets, the level start, the
// secret word and the refill key; and the meter that shows it.
#include <cstdint>

constexpr int16_t kSlimePortions = 5;

extern int16_t slimeUsed;           // portions used, 0 (full) to 5 (empty); kept from game to game
extern int16_t slimeCooldown;       // frames since the last accepted pour
extern int16_t slimeUsedThisLevel;  // some slime was poured in this level: no exit bonus

// The slime key: pours when the last pour is 8 frames old and none is
// running; the request is dropped in any case.
void slimeAction();

// Refills; each caller then shows the supply with drawSlimeMeter.
void bucketRefill();      // Easy all, Medium 3 portions, Hard 2
void levelStartRefill();  // Easy all, Medium 2 portions, Hard nothing
void fillSlime();         // the secret word and the refill key

// Paints the supply left, (18,20)-(41 - 4 slimeUsed, 23) of page 5, in colour
// 13; only the part left, so it follows a refill.
void drawSlimeMeter();

void resetSlime();
void inspectSlime();
