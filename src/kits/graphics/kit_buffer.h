#pragma once
// Off-screen surfaces of any size: sprite pictures and masks, saved strips.
#include <cstdint>
#include <vector>

#include "kits/graphics/surface.h"

namespace gfx {

struct KitBuffer {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row-major colour indices
  // Sources are read through the same surface; the kit never writes to them.
  Surface surface() const { return {pixels.empty() ? nullptr : const_cast<uint8_t*>(pixels.data()), width, height}; }
};

// Largest side a buffer may have; more is taken for a caller's mistake.
constexpr int kMaxBufferSide = 4096;

// Gives the buffer width x height pixels of colour 0. Non-zero when a side
// is not 1..kMaxBufferSide or memory is short; the buffer is then empty.
int createBuffer(KitBuffer& buffer, int width, int height);
void clearBuffer(KitBuffer& buffer, int colour);

}  // namespace gfx
