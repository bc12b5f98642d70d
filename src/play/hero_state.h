#pragma once
// The hero's picture and whether a Murkle or a faller has caught him: set by
// his movement and the actors, read by the renderer.
#include <cstdint>

extern int16_t heroFrame;   // 0-25: which of the 26 hero pictures is drawn
extern int16_t heroCaught;  // set when he is caught; the level then starts again

void resetHeroState();
