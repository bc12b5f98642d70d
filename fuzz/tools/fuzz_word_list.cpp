// Any text given as a word list parses into words the game can take, with
// pictures the tool can draw, or is refused with a place.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "source_error.h"
#include "word_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    for (const tools::WordEntry& entry : tools::parseWordList("fuzz.txt", text)) {
      if (entry.word.empty() || entry.word.size() > 7 || entry.pictures.empty() || entry.pictures.size() > 2)
        std::abort();
      for (char c : entry.word)
        if (c < 'a' || c > 'z') std::abort();
      for (const tools::WordPicture& picture : entry.pictures)
        if (picture.ground < 0 || picture.ground > 15 || (picture.file.empty() && picture.codePoint < 0x80))
          std::abort();
    }
  } catch (const tools::ToolError&) {
  }
  return 0;
}
