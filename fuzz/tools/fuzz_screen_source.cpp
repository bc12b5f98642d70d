// Any text given as a screen draws a picture of its size, or is refused with a message.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "screen_source.h"
#include "source_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    tools::IndexedPicture picture = tools::parseScreen("fuzz.screen", text);
    if (picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) std::abort();
    for (std::uint8_t colour : picture.pixels)
      if (colour > 15) std::abort();
  } catch (const tools::ToolError&) {
  }
  return 0;
}
