/*
 * Checks the 8 by 8 character set pixel by pixel, and the parser for the text form of such glyphs.
 * The glyph tests go through small helpers that pack a row or a column into one byte, so that the
 * edges of neighbouring cells can be compared as masks. The parser tests build their input in
 * memory and look at the outcome, the error line and the packed rows. The tests share no state.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fontgen/glyph_file.h"
#include "platform/font/character_rom.h"

namespace {

// A glyph row is one byte with the leftmost pixel in the high bit: column 0 tests 0x80, column 3
// tests 0x10 and column 7 tests 0x01.
bool pixel(uint8_t code, int column, int row) { return pc::characterGlyph(code)[row] & (0x80 >> column); }

bool blank(uint8_t code) {
  for (int row = 0; row < 8; ++row)
    if (pc::characterGlyph(code)[row]) return false;
  return true;
}

// The length 8 is given because a row without pixels is a zero byte, which would otherwise end the
// string early.
std::string glyphBytes(uint8_t code) { return std::string(reinterpret_cast<const char*>(pc::characterGlyph(code)), 8); }

TEST(CharacterRom, OnlyNullSpaceAndNoBreakSpaceAreBlank) {
  for (int code = 0; code < 256; ++code)
    EXPECT_EQ(blank(code), code == 0 || code == ' ' || code == 255) << "code " << code;
}

TEST(CharacterRom, EveryDrawnGlyphIsDifferent) {
  std::set<std::string> seen;
  // The blank glyphs are left out because they equal one another; for a shape already seen, insert
  // returns false in second.
  for (int code = 0; code < 256; ++code)
    if (!blank(code)) {
      EXPECT_TRUE(seen.insert(glyphBytes(code)).second) << "code " << code << " repeats another glyph";
    }
}

TEST(CharacterRom, TextGlyphsLeaveTheRightColumnBlank) {
  // Letters, digits and punctuation are 7 wide, so a word never runs together.
  for (int code = '!'; code <= '~'; ++code) {
    if (code == '_') continue;  // underscores join into a line
    for (int row = 0; row < 8; ++row) EXPECT_FALSE(pixel(code, 7, row)) << "code " << code << " row " << row;
  }
}

TEST(CharacterRom, OnlyDescendersReachTheBottomRow) {
  const std::string descenders = "gjpqy,;_";
  for (int code = '!'; code <= '~'; ++code) {
    bool reaches = pc::characterGlyph(code)[7] != 0;
    EXPECT_EQ(reaches, descenders.find(char(code)) != std::string::npos) << "code " << char(code);
  }
}

// Which pixels a box-drawing glyph has on each edge: a single line crosses the
// edge at position 3, a double line at 2 and 4. Neighbouring cells join only if
// every glyph agrees on these.
enum Arm { kNone, kSingle, kDouble };

// Position 0 is the high bit, so position 3 is 0x80 >> 3 = 0x10, and positions 2 and 4 are 0x20 |
// 0x08 = 0x28. With no line the mask is 0, which demands an empty edge.
uint8_t edgeMask(Arm arm) { return arm == kSingle ? 0x10 : arm == kDouble ? 0x28 : 0; }

uint8_t topEdge(uint8_t code) { return pc::characterGlyph(code)[0]; }
uint8_t bottomEdge(uint8_t code) { return pc::characterGlyph(code)[7]; }
// Packs a column into a byte with row 0 in the high bit, so that a side edge can be held against
// the same masks as a top edge: a line leaving at row 3 gives 0x10.
uint8_t sideEdge(uint8_t code, int column) {
  uint8_t bits = 0;
  for (int row = 0; row < 8; ++row) bits |= pixel(code, column, row) ? 0x80 >> row : 0;
  return bits;
}

TEST(CharacterRom, BoxDrawingLinesMeetTheCellEdgesWhereTheirNeighboursDo) {
  struct Box {
    uint8_t code;
    Arm up, down, left, right;
  };
  // Short names keep the table readable: {180, S, S, S, _} expects 0x10 at the top, bottom and
  // left edges and 0 at the right.
  const Arm S = kSingle, D = kDouble, _ = kNone;
  const Box boxes[] = {
      {179, S, S, _, _}, {180, S, S, S, _}, {181, S, S, D, _}, {182, D, D, S, _}, {183, _, D, S, _}, {184, _, S, D, _},
      {185, D, D, D, _}, {186, D, D, _, _}, {187, _, D, D, _}, {188, D, _, D, _}, {189, D, _, S, _}, {190, S, _, D, _},
      {191, _, S, S, _}, {192, S, _, _, S}, {193, S, _, S, S}, {194, _, S, S, S}, {195, S, S, _, S}, {196, _, _, S, S},
      {197, S, S, S, S}, {198, S, S, _, D}, {199, D, D, _, S}, {200, D, _, _, D}, {201, _, D, _, D}, {202, D, _, D, D},
      {203, _, D, D, D}, {204, D, D, _, D}, {205, _, _, D, D}, {206, D, D, D, D}, {207, S, _, D, D}, {208, D, _, S, S},
      {209, _, S, D, D}, {210, _, D, S, S}, {211, D, _, _, S}, {212, S, _, _, D}, {213, _, S, _, D}, {214, _, D, _, S},
      {215, D, D, S, S}, {216, S, S, D, D}, {217, S, _, S, _}, {218, _, S, _, S},
  };
  for (const Box& box : boxes) {
    EXPECT_EQ(topEdge(box.code), edgeMask(box.up)) << "code " << int(box.code) << " top";
    EXPECT_EQ(bottomEdge(box.code), edgeMask(box.down)) << "code " << int(box.code) << " bottom";
    EXPECT_EQ(sideEdge(box.code, 0), edgeMask(box.left)) << "code " << int(box.code) << " left";
    EXPECT_EQ(sideEdge(box.code, 7), edgeMask(box.right)) << "code " << int(box.code) << " right";
  }
}

TEST(CharacterRom, StraightLinesRunThroughTheCell) {
  // Rows and columns as read from the top or the left, one bit per pixel.
  EXPECT_EQ(sideEdge(179, 3), 0xFF);                                         // │
  EXPECT_EQ(pc::characterGlyph(196)[3], 0xFF);                               // ─
  EXPECT_EQ(sideEdge(197, 3), 0xFF);                                         // ┼
  EXPECT_EQ(pc::characterGlyph(197)[3], 0xFF);                               // ┼
  EXPECT_EQ(sideEdge(186, 2) & sideEdge(186, 4), 0xFF);                      // ║
  EXPECT_EQ(pc::characterGlyph(205)[2] & pc::characterGlyph(205)[4], 0xFF);  // ═
}

TEST(CharacterRom, BlocksAndShadesTile) {
  EXPECT_EQ(glyphBytes(219), std::string(8, '\xFF'));
  EXPECT_EQ(glyphBytes(220), std::string(4, '\0') + std::string(4, '\xFF'));
  EXPECT_EQ(glyphBytes(223), std::string(4, '\xFF') + std::string(4, '\0'));
  EXPECT_EQ(glyphBytes(221), std::string(8, '\xF0'));
  EXPECT_EQ(glyphBytes(222), std::string(8, '\x0F'));
  // Shades: a quarter, a half and three quarters of the pixels, evenly spread
  // so that rows of them show no seams.
  const int expected[] = {16, 32, 48};
  for (int shade = 0; shade < 3; ++shade) {
    int count = 0;
    // A cell has 64 pixels, so codes 176, 177 and 178 must have 16, 32 and 48 of them set.
    for (int row = 0; row < 8; ++row) count += __builtin_popcount(pc::characterGlyph(176 + shade)[row]);
    EXPECT_EQ(count, expected[shade]) << "code " << 176 + shade;
  }
}

TEST(GlyphFile, FaultsNameTheirLine) {
  // Puts a header line before the rows given; with all eight rows a glyph takes nine lines, from
  // which the line numbers below follow.
  auto glyph = [](int code, const std::string& rows) {
    char header[16];
    std::snprintf(header, sizeof header, "0x%02X g\n", code);
    return header + rows;
  };
  const std::string good = "........\n........\n........\n........\n........\n........\n........\n........\n";
  std::string whole;
  for (int code = 0; code < 256; ++code) whole += glyph(code, good);
  struct Case {
    std::string text;
    int line;
    std::string message;
  };
  const Case cases[] = {
      {glyph(0, "........\n.......#.\n"), 3, "row must be 8 characters"},
      {glyph(0, "....x...\n"), 2, "row must be 8 characters"},
      {glyph(1, good), 1, "expected glyph 0x00, found 0x01"},
      {"A 0x00\n", 1, "expected a header"},
      {"0x00\n" + good, 1, "expected a header"},
      {glyph(0, good) + "\n\n" + glyph(1, "........\n"), 13, "ends inside glyph 0x01"},
      {glyph(0, good), 9, "ends after 1 glyphs"},
      {"", 1, "ends after 0 glyphs"},
      {whole + "0x00 again\n", 2305, "more than 256 glyphs"},
  };
  for (const Case& c : cases) {
    fontgen::GlyphFile file = fontgen::parseGlyphFile(c.text);
    EXPECT_FALSE(file.ok) << c.message;
    EXPECT_EQ(file.errorLine, c.line) << c.message;
    EXPECT_NE(file.error.find(c.message), std::string::npos) << file.error;
  }
}

TEST(GlyphFile, ReadsBitsLeftmostHighAndAcceptsWindowsLineEnds) {
  std::string text;
  for (int code = 0; code < 256; ++code) {
    char header[16];
    std::snprintf(header, sizeof header, "0x%02x g\r\n", code);
    text += header;
    // Only glyph 0x41 gets pixels, in its first two rows, so a shifted row or a wrong glyph offset
    // shows in the values checked below.
    text += code == 0x41 ? "#......#\r\n.#......\r\n" : "........\r\n........\r\n";
    for (int row = 2; row < 8; ++row) text += "........\r\n";
    text += "\r\n";
  }
  fontgen::GlyphFile file = fontgen::parseGlyphFile(text);
  ASSERT_TRUE(file.ok) << file.errorLine << ": " << file.error;
  // The rows lie in one flat run, at code * 8 + row. "#......#" is 0x80 | 0x01 = 0x81, and
  // ".#......" is 0x40.
  EXPECT_EQ(file.rows[0x41 * 8], 0x81);
  EXPECT_EQ(file.rows[0x41 * 8 + 1], 0x40);
  EXPECT_EQ(file.rows[0x40 * 8], 0);
}

}  // namespace
