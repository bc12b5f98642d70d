#include "records/hero_state.h"

int16_t heroCol = 0;
int16_t heroRow = 0;
int16_t heroFacing = 0;
int16_t jumpCount = 0;
HeroPaceRecord heroPace;
int16_t heroFrame = 0;
int16_t heroCaught = 0;

void resetHeroState() {
  heroCol = heroRow = heroFacing = jumpCount = 0;
  heroPace = HeroPaceRecord{};
  heroFrame = heroCaught = 0;
}
