#include "platform/sdl/sdl_pixels.h"

#include <algorithm>
#include <array>
#include <memory>

namespace pc {
namespace {

uint32_t argb(Rgb colour) { return 0xFF000000u | colour.r << 16 | colour.g << 8 | colour.b; }

}  // namespace

void pictureOfGraphicsPage(const DisplayMemory& memory, ArgbPicture& out) {
  std::array<uint32_t, 16> colours;
  for (int i = 0; i < 16; ++i) colours[i] = argb(egaColour(memory.palette[i]));
  const Page& page = memory.pages[std::clamp(memory.shownPage, 0, kPageCount - 1)];
  out.width = kScreenWidth;
  out.height = kScreenHeight;
  out.pixels.resize(kPageSize);
  for (int i = 0; i < kPageSize; ++i) out.pixels[i] = colours[page[i] & 15];
}

void pictureOfScreen(bool blinkPhaseOn, ArgbPicture& out) {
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
