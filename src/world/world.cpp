#include "world/world.h"

#include "records/render_state.h"
#include "world/actors.h"
#include "world/hero_sprites.h"
#include "world/sequences.h"

void resetWorld() {
  resetRenderState();
  resetHeroSprites();
  resetActors();
}

void inspectWorld() {
  inspectRenderState();
  inspectActors();
  inspectSequences();
}
