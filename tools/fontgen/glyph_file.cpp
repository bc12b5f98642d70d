/*
 * Parses the text form of a 256-glyph font into one flat array of row bytes. parseGlyphFile walks
 * the lines with two counters: `row` says whether a header or a picture row is due, and `code`
 * says which glyph. headerCode and rowBits judge single lines, and the first fault ends the parse
 * with its line and message. `ok` is set at the very end, so test it before using the rows.
 */
#include "fontgen/glyph_file.h"

#include <cstdio>

namespace fontgen {
namespace {

std::string hexCode(int code) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", code);
  return text;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "0x41 A": the code, a space, and a name of at least one character.
int headerCode(std::string_view line) {
  // Six characters is the shortest header, as in "0x41 A". The length is tested first so that the
  // indexes after it stay inside the line.
  if (line.size() < 6 || line[0] != '0' || line[1] != 'x' || line[4] != ' ') return -1;
  int high = hexDigit(line[2]);
  int low = hexDigit(line[3]);
  if (high < 0 || low < 0) return -1;
  return high * 16 + low;
}

bool rowBits(std::string_view line, uint8_t& bits) {
  if (line.size() != 8) return false;
  bits = 0;
  for (char c : line) {
    if (c != '#' && c != '.') return false;
    // The leftmost character ends up in the highest bit: "#......." is 0x80 and ".#....#." is
    // 0x42.
    bits = static_cast<uint8_t>((bits << 1) | (c == '#'));
  }
  return true;
}

}  // namespace

GlyphFile parseGlyphFile(std::string_view text) {
  GlyphFile file;
  int lineNumber = 0;
  int code = 0;  // the glyph being read, or the next one expected
  int row = -1;  // -1 while a header is expected
  auto fail = [&](std::string message) {
    file.errorLine = lineNumber > 0 ? lineNumber : 1;  // an empty file fails at its first line
    file.error = std::move(message);
    return file;
  };
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Takes off the carriage return of a CRLF line end, which would make a row nine characters
    // long.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber;
    if (row < 0) {
      // Blank lines are passed over between glyphs; inside a glyph one fails as a bad row.
      if (line.empty()) continue;
      // Tested after the blank lines, so empty lines may follow the last glyph but nothing else.
      // It also keeps the index into `rows` in range.
      if (code == kGlyphCount) return fail("more than 256 glyphs");
      int found = headerCode(line);
      if (found < 0) return fail("expected a header like \"" + hexCode(code) + " name\"");
      // Glyphs must come in order from 0x00 without gaps or repeats, so `code` alone can place the
      // rows.
      if (found != code) return fail("expected glyph " + hexCode(code) + ", found " + hexCode(found));
      row = 0;
      continue;
    }
    uint8_t bits = 0;
    if (!rowBits(line, bits)) return fail("glyph " + hexCode(code) + " row must be 8 characters of '#' or '.'");
    // Row 2 of glyph 0x41 goes to 65 * 8 + 2 = 522.
    file.rows[code * kGlyphRows + row] = bits;
    if (++row == kGlyphRows) {
      row = -1;
      ++code;
    }
  }
  // `row` is back at -1 after a full glyph, so any other value means a header whose rows ran out.
  // This must come before the count, which would give the less exact message.
  if (row >= 0) return fail("the file ends inside glyph " + hexCode(code));
  if (code < kGlyphCount) return fail("the file ends after " + std::to_string(code) + " glyphs; 256 expected");
  file.ok = true;
  return file;
}

}  // namespace fontgen
