#pragma once
// Sprites go onto a page as their mask by AND, then their picture by OR.
#include "records/sprites.h"

void putSprite(const SpriteCut& sprite, int x, int y, int page);
// The mask alone: a dark shape of the sprite.
void putSpriteShadow(const SpriteCut& sprite, int x, int y, int page);
