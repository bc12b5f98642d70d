// Any bytes given to the level file reader read, or are refused; what reads
// writes back to the same bytes when its runs were the writer's own.
#include <cstdint>
#include <cstdlib>

#include "level_file.h"
#include "level_source.h"
#include "source_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  try {
    tools::LevelFile level = tools::decodeLevelFile(bytes, "fuzz");
    std::vector<std::uint8_t> again = tools::encodeLevelFile(level);
    if (tools::decodeLevelFile(again, "again") != level) std::abort();
    if (tools::parseLevelSource("source", tools::writeLevelSource(level)) != level) std::abort();
  } catch (const tools::ToolError&) {
  }
  return 0;
}
