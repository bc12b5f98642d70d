// Any text given as a screen draws a picture of its size, or is refused with a message.
#include <cstdint>
#include <string_view>

#include "picture_check.h"
#include "screen_source.h"
#include "source_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    abortUnlessWhole(tools::parseScreen("fuzz.screen", text));
  } catch (const tools::ToolError&) {
  }
  return 0;
}
