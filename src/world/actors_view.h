#pragma once
// The hero, the Murkles and the fallers as their states show them, then the
// front tiles over them.
#include "world/view_tiles.h"

void drawHero(int back);
// Walking Murkles take their next walk image.
void drawMurkles(const ViewTiles& view, int back);
void drawFallers(const ViewTiles& view, int back);
void drawFrontTiles(const ViewTiles& view, int back);
