/*
 * Holds the hero's picture number and caught flag, both starting at 0.
 */
#include "play/hero_state.h"

int16_t heroFrame = 0;
int16_t heroCaught = 0;

void resetHeroState() { heroFrame = heroCaught = 0; }
