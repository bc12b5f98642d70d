#include "world/world.h"

#include "world/hero_sprites.h"
#include "world/render_state.h"
#include "world/sequences.h"

void resetWorld() {
  resetRenderState();
  resetHeroSprites();
}

void inspectWorld() {
  inspectRenderState();
  inspectSequences();
}
