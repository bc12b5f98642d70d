/*
 * Allocates and fills the pixel store of off-screen buffers.
 */
#include "kits/graphics/kit_buffer.h"

#include <algorithm>
#include <new>

namespace gfx {

int createBuffer(KitBuffer& buffer, int width, int height) {
  // Emptied before the checks, so every failure leaves no old pixels.
  buffer = KitBuffer{};
  if (width < 1 || height < 1 || width > kMaxBufferSide || height > kMaxBufferSide) return 1;
  try {
    buffer.pixels.assign(static_cast<size_t>(width) * height, 0);
  } catch (const std::bad_alloc&) {
    return 2;
  }
  // Sides are set only once the pixels exist.
  buffer.width = width;
  buffer.height = height;
  return 0;
}

void clearBuffer(KitBuffer& buffer, int colour) {
  std::fill(buffer.pixels.begin(), buffer.pixels.end(), static_cast<uint8_t>(colour & 0x0F));
}

}  // namespace gfx
