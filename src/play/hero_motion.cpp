// TEMPORARY local stand-in until the play branch lands; never committed.
#include "play/hero_motion.h"
int16_t heroCol = 0;
int16_t heroRow = 0;
int16_t heroFacing = 0;
int16_t jumpCount = 0;
HeroPaceRecord heroPace;
