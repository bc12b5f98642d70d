/*
 * Turns display memory into opaque 32-bit pixels, one for each source pixel. Graphics pages go
 * through a table of 16 ready-made colours, either whole or only in the rows that changed; a
 * capture of the screen comes as RGB bytes and is repacked. The row-wise way writes in place, so
 * the picture given to it must already have the full size.
 */
#include "platform/sdl/sdl_pixels.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>

namespace pc {
namespace {

uint32_t argb(Rgb colour) { return 0xFF000000u | colour.r << 16 | colour.g << 8 | colour.b; }

using Colours = std::array<uint32_t, 16>;

Colours coloursOf(const DisplayMemory& memory) {
  Colours colours;
  for (int i = 0; i < 16; ++i) colours[i] = argb(egaColour(memory.palette[i]));
  return colours;
}

const Page& displayedPage(const DisplayMemory& memory) {
  return memory.pages[std::clamp(memory.shownPage, 0, kPageCount - 1)];
}

void convertPixels(const Colours& colours, const uint8_t* from, int count, uint32_t* to) {
  // The mask keeps a page byte above 15 inside the 16-colour table.
  for (int i = 0; i < count; ++i) to[i] = colours[from[i] & 15];
}

}  // namespace

void pictureOfGraphicsPage(const DisplayMemory& memory, ArgbPicture& out) {
  out.width = kScreenWidth;
  out.height = kScreenHeight;
  out.pixels.resize(kPageSize);
  convertPixels(coloursOf(memory), displayedPage(memory).data(), kPageSize, out.pixels.data());
}

// Compares page bytes only, so a change of palette alone goes unnoticed here and needs the whole
// picture made again.
bool convertChangedRows(const DisplayMemory& memory, Page& converted, ArgbPicture& out, std::vector<uint8_t>& changed) {
  const Page& page = displayedPage(memory);
  changed.assign(kScreenHeight, 0);
  bool any = false;
  std::optional<Colours> colours;  // made at the first changed row
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) * kScreenWidth;
    if (std::memcmp(page.data() + row, converted.data() + row, kScreenWidth) == 0) continue;
    if (!colours) colours = coloursOf(memory);
    convertPixels(*colours, page.data() + row, kScreenWidth, out.pixels.data() + row);
    // Brings the reference page up to date, so that the next call finds this row unchanged.
    std::memcpy(converted.data() + row, page.data() + row, kScreenWidth);
    changed[y] = 1;
    any = true;
  }
  return any;
}

void pictureOfScreen(bool blinkPhaseOn, ArgbPicture& out) {
  // One buffer serves every call, so two threads must not be in here at once.
  static const auto screenshot = std::make_unique<Screenshot>();
  captureScreen(*screenshot, blinkPhaseOn);
  out.width = screenshot->width;
  out.height = screenshot->height;
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (std::size_t i = 0; i < out.pixels.size(); ++i) {
    const uint8_t* rgb = &screenshot->rgb[i * 3];
    out.pixels[i] = argb(Rgb{rgb[0], rgb[1], rgb[2]});
  }
}

}  // namespace pc
