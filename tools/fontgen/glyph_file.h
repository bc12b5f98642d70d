#pragma once
// Reads the character ROM's glyph text: for each code 0x00 to 0xFF in order, a
// header line "0x41 A" (code, then a name) and eight rows of eight '#' (set) or
// '.' (clear). Blank lines may separate the blocks.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fontgen {

constexpr int kGlyphCount = 256;
constexpr int kGlyphRows = 8;

struct GlyphFile {
  bool ok = false;
  std::array<uint8_t, kGlyphCount * kGlyphRows> rows{};  // glyph by glyph, top row first, bit 7 leftmost
  int errorLine = 0;                                     // 1-based line of the fault when !ok
  std::string error;
};

GlyphFile parseGlyphFile(std::string_view text);

}  // namespace fontgen
