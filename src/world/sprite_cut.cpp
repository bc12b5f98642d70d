/*
 * Copies a sprite's rectangle from its page and splits it into a picture and a mask, ready to be
 * put by AND and OR.
 */
#include "world/sprite_cut.h"

#include "kits/graphics/graphics.h"
#include "shell/shutdown.h"

void makeSpriteMask(gfx::KitBuffer& mask, gfx::KitBuffer& sprite) {
  int width = sprite.width, height = sprite.height;
  if (!startUpDone && gfx::createBuffer(mask, width, height) != 0) outOfMemory();
  if (sprite.pixels.empty() || mask.width != width || mask.height != height) return;
  gfx::clearBuffer(mask, 255);
  // Taken before the loop, which overwrites pixel 0. With background 3, pixels 3 3 7 become 0 0 7
  // and the mask 255 255 0.
  uint8_t background = sprite.pixels[0];
  for (std::size_t i = 0; i < sprite.pixels.size(); ++i) {
    if (sprite.pixels[i] == background) {
      sprite.pixels[i] = 0;
    } else {
      mask.pixels[i] = 0;
    }
  }
}

void cutSprite(SpriteCut& sprite) {
  if (gfx::createBuffer(sprite.picture, sprite.width, sprite.height) != 0) outOfMemory();
  gfx::pageToBuffer(sprite.x1, sprite.y1, sprite.x2, sprite.y2, sprite.page, sprite.picture, 0, 0);
  makeSpriteMask(sprite.mask, sprite.picture);
}
