#pragma once
// Sprites cut from the resident pages into off-screen buffers, each with an
// AND mask made from its top-left colour. A sprite is put as its mask by
// AND, then its picture by OR.
#include <array>
#include <cstdint>

#include "kits/graphics/kit_buffer.h"
#include "records/pages.h"

struct SpriteCut {
  gfx::KitBuffer picture;
  gfx::KitBuffer mask;
  int16_t width = 0, height = 0;
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // inclusive corners on the source page
  int16_t page = page::kBackground;
};

// Set once start-up is over: masks are no longer created.
extern bool startUpDone;

// The hero's large pictures (the courier among them), his tall and small
// pictures, and the 24x24 tiles of the static sheet.
extern std::array<SpriteCut, 12> largeSprites;
extern std::array<SpriteCut, 9> tallSprites;
extern std::array<SpriteCut, 3> smallSprites;
extern std::array<SpriteCut, 16> tileSprites;

void resetSprites();
void inspectSprites();
