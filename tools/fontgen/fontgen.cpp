// fontgen <glyphs.txt> <out.cpp>: turns the character ROM's glyph text into the
// table compiled into the platform. A fault names the file and line, as a
// compiler does, and fails the build.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "fontgen/glyph_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: fontgen <glyphs.txt> <out.cpp>\n";
    // Wrong usage returns 2, a failed read, parse or write 1.
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": error: cannot read the glyph file\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  fontgen::GlyphFile glyphs = fontgen::parseGlyphFile(text.str());
  if (!glyphs.ok) {
    std::cerr << argv[1] << ":" << glyphs.errorLine << ": error: " << glyphs.error << "\n";
    return 1;
  }

  // The table is built in memory and the output opened only after the glyphs have parsed, so a
  // faulty glyph file leaves an earlier table as it was.
  std::ostringstream out;
  // The 256 and 8 written here must agree with kGlyphCount and kGlyphRows, which drive the loops:
  // extra rows would not compile, and lacking ones would be filled with zeros.
  out << "// Made by fontgen from cp437_8x8.txt; draw glyphs there, not here.\n"
         "#include \"platform/font/character_rom.h\"\n\n"
         "namespace pc {\nnamespace {\n\n"
         "constexpr uint8_t kGlyphs[256][8] = {\n";
  for (int code = 0; code < fontgen::kGlyphCount; ++code) {
    out << "    {";
    for (int row = 0; row < fontgen::kGlyphRows; ++row) {
      char byte[8];
      // Two digits and the closing null make five characters, within the eight of `byte`.
      std::snprintf(byte, sizeof byte, "0x%02X", glyphs.rows[code * fontgen::kGlyphRows + row]);
      out << (row ? ", " : "") << byte;
    }
    out << "},\n";
  }
  out << "};\n\n}  // namespace\n\n"
         "const uint8_t* characterGlyph(uint8_t code) { return kGlyphs[code]; }\n\n"
         "}  // namespace pc\n";

  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file << out.str();
  // Flushing brings out a write that fails late, such as on a full disk, while it can still be
  // reported. A failed open shows here too.
  if (!file.flush()) {
    std::cerr << argv[2] << ": error: cannot write the glyph table\n";
    return 1;
  }
  return 0;
}
