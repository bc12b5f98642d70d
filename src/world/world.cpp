/*
 * Passes reset and inspection on to the hero sprites, then the slime.
 */
#include "world/world.h"

#include "world/hero_sprites.h"
#include "world/slime.h"

void resetWorld() {
  resetHeroSprites();
  resetSlime();
}

void inspectWorld() {
  inspectHeroSprites();
  inspectSlime();
}
