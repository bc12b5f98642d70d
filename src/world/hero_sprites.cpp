#include "world/hero_sprites.h"

int16_t heroFigure = 0;
std::array<SpriteCut, kHeroFrameCount> heroSprites;

void resetHeroSprites() {
  heroFigure = 0;
  heroSprites = {};
}
