#pragma once
// Step one of a frame: the play window's background in the back page.
#include "world/view_scroll.h"
#include "world/view_tiles.h"

// With a backdrop: the backdrop from page 2 and every tile over it. Without
// one: last frame's background from page 2, shifted by the scroll, with the
// strip that scrolled in drawn anew; page 2 then keeps the new background.
void drawBackground(const ViewTiles& view, ViewShift shift, int back);
