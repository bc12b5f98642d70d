#pragma once
// Cutting sprites out of the resident pages at start-up and when the
// figure is chosen; running out of memory for one ends the game.
#include "kits/graphics/kit_buffer.h"
#include "records/sprites.h"

// Creates the picture buffer, copies the source rectangle into it and makes
// its mask. A buffer that cannot be created is fatal.
void cutSprite(SpriteCut& sprite);

// Builds the mask of `sprite` (255 where the sprite shows, 0 elsewhere) and
// clears the sprite's background to 0. Creates the mask buffer until
// start-up is done; after that the buffer made then is reused.
void makeSpriteMask(gfx::KitBuffer& mask, gfx::KitBuffer& sprite);
