// Any text given as pixel art reads as a picture of its rows, or is refused with a place.
#include <cstdint>
#include <string_view>

#include "picture_check.h"
#include "pixel_art.h"
#include "source_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    abortUnlessWhole(tools::parsePixelArt("fuzz.txt", text));
  } catch (const tools::ToolError&) {
  }
  return 0;
}
