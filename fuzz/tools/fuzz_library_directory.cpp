// Any bytes given as a library list, or are refused; every member listed lies inside the file.
#include <cstdint>
#include <cstdlib>

#include "library_file.h"
#include "source_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  try {
    for (const tools::LibraryEntryInfo& entry : tools::readLibraryDirectory(bytes, "fuzz")) {
      if (entry.offset > size || entry.length > size - entry.offset) std::abort();
      if (entry.name.find('/') != std::string::npos || entry.name.find("..") != std::string::npos) std::abort();
    }
  } catch (const tools::ToolError&) {
  }
  return 0;
}
