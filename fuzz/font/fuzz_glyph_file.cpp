// Any text as the glyph file: the reader either fills all 256 glyphs or names
// a line inside the text, never reading past its end.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fontgen/glyph_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  fontgen::GlyphFile file = fontgen::parseGlyphFile(text);
  if (!file.ok && (file.errorLine < 1 || file.error.empty())) __builtin_trap();
  return 0;
}
