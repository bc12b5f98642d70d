/*
 * Turns the chosen difficulty into the Murkles' two pace values and their count, which loadLevel
 * then uses to put them back on their starts.
 */
#include "levels/difficulty.h"

#include "platform/inspect.h"
#include "records/game_settings.h"
#include "records/level_tables.h"
#include "records/random_numbers.h"

int16_t murkleWander = 14;
int16_t murkleStepDelay = 6;

void applyDifficulty() {
  switch (GameSettings.difficulty) {
    case 0:
      murkleWander = 14;
      murkleStepDelay = 6;
      murkleCount = 1;
      break;
    case 1:
      murkleWander = 6;
      murkleStepDelay = 2;
      murkleCount = static_cast<int16_t>(2 + random(2));
      break;
    default:
      murkleWander = 2;
      murkleStepDelay = 1;
      // Re-entering a level skips takeHeader, so a lower count from an easier setting is undone
      // here.
      murkleCount = murkleStartCount;
      break;
  }
}

void resetDifficulty() {
  murkleWander = 14;
  murkleStepDelay = 6;
}

void inspectDifficulty() {
  pc::inspectNumber("murkleWander", &murkleWander);
  pc::inspectNumber("murkleStepDelay", &murkleStepDelay);
}
