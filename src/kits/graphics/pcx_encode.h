#pragma once
// Writes a 16-colour picture as the decoder reads it: version 5, 4 planes of
// 1 bit, run-length encoded line by line, the colours in the header. For the
// content tools and the tests; needs no display.
#include <cstdint>
#include <vector>

#include "kits/graphics/display_palette.h"

namespace gfx {

// pixels: width x height colour indices, row-major (only the low 4 bits
// count). Empty when a side is not 1..kMaxPcxSide.
std::vector<uint8_t> encodePcx(int width, int height, const uint8_t* pixels, const PictureColours& colours);

}  // namespace gfx
