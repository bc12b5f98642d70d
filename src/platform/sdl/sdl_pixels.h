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
// The rows of the displayed graphics page that differ from `converted`,
// the page `out` was made from through the same palette: each such row is
// made again in `out` and copied to `converted`, and flagged in `changed`
// (one flag a row). Whether any row differed.
bool convertChangedRows(const DisplayMemory& memory, Page& converted, ArgbPicture& out, std::vector<uint8_t>& changed);
// Whatever the screen shows, through captureScreen (the text screen needs
// its character generator).
void pictureOfScreen(bool blinkPhaseOn, ArgbPicture& out);

}  // namespace pc
