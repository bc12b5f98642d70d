/*
 * Defines the hero's shared state, with one function to reset it and one to name it for
 * inspection.
 */
#include "records/hero_state.h"

#include "platform/inspect.h"

int16_t heroCol = 0;
int16_t heroRow = 0;
int16_t heroFacing = 0;
int16_t jumpCount = 0;
HeroPaceRecord heroPace;
int16_t heroFrame = 0;
int16_t heroCaught = 0;

void resetHeroState() {
  heroCol = heroRow = heroFacing = jumpCount = 0;
  // The pace has defaults of its own: idle 3 and both walk steps -1, because 0 would mean the
  // first step of a walk.
  heroPace = HeroPaceRecord{};
  heroFrame = heroCaught = 0;
}

void inspectHeroState() {
  pc::inspectNumber("heroCol", &heroCol);
  pc::inspectNumber("heroRow", &heroRow);
  pc::inspectNumber("heroFacing", &heroFacing);
  pc::inspectNumber("jumpCount", &jumpCount);
  pc::inspectNumber("heroPace.idle", &heroPace.idle);
  pc::inspectNumber("heroPace.walkLeft", &heroPace.walkLeft);
  pc::inspectNumber("heroPace.walkRight", &heroPace.walkRight);
  pc::inspectNumber("heroFrame", &heroFrame);
  pc::inspectNumber("heroCaught", &heroCaught);
}
