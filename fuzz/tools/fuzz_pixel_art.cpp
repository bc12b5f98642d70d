// Any text given as pixel art reads as a picture of its rows, or is refused with a place.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pixel_art.h"
#include "source_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    tools::IndexedPicture picture = tools::parsePixelArt("fuzz.txt", text);
    if (picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) std::abort();
    for (std::uint8_t colour : picture.pixels)
      if (colour > 15) std::abort();
  } catch (const tools::ToolError&) {
  }
  return 0;
}
