#pragma once
// The monitor's picture as 32-bit pixels, the window's own kind.
#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace pc {

struct ArgbPicture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, row by row
};

// The displayed graphics page through the palette, straight from `memory`.
void pictureOfGraphicsPage(const DisplayMemory& memory, ArgbPicture& out);
// Whatever the screen shows, through captureScreen (the text screen needs
// its character generator).
void pictureOfScreen(bool blinkPhaseOn, ArgbPicture& out);

}  // namespace pc
