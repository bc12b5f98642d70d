// Any text given to the level compiler compiles, or is refused with a place;
// what compiles reads back and compiles again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "level_file.h"
#include "level_source.h"
#include "source_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    std::vector<std::uint8_t> bytes = tools::encodeLevelFile(tools::parseLevelSource("fuzz.level", text));
    tools::LevelFile level = tools::decodeLevelFile(bytes, "fuzz");
    if (tools::encodeLevelFile(tools::parseLevelSource("again", tools::writeLevelSource(level))) != bytes) std::abort();
  } catch (const tools::ToolError&) {
  }
  return 0;
}
