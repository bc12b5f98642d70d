/*
 * The AND has to come first: it clears the figure's pixels to 0, so the OR lays down the picture's
 * colours unmixed.
 */
#include "world/sprite_put.h"

#include "kits/graphics/graphics.h"

namespace {
constexpr int kAnd = 1, kOr = 2;
}  // namespace

void putSprite(const SpriteCut& sprite, int x, int y, int page) {
  gfx::putImage(sprite.mask, kAnd, x, y, page);
  gfx::putImage(sprite.picture, kOr, x, y, page);
}

void putSpriteShadow(const SpriteCut& sprite, int x, int y, int page) { gfx::putImage(sprite.mask, kAnd, x, y, page); }
