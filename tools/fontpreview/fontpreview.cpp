// fontpreview <out.png>: the whole character ROM as a 16x16 grid, code 0 top
// left, row by row, then a few lines set solid (no gaps) to judge spacing and
// whether box-drawing glyphs join.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/font/character_rom.h"

namespace {

// Pixels to a side of one glyph dot; the cell, the grid and the sample lines are all sized from
// it.
constexpr int kScale = 3;
constexpr int kCell = 8 * kScale;
constexpr int kGap = 2;
// Sixteen cells with a gap before each and one gap to close: 16 * (24 + 2) + 2 = 418 pixels.
constexpr int kGridSize = 16 * (kCell + kGap) + kGap;

// Each byte is one character code and fills one cell, so a string's size is its width in cells.
const std::vector<std::string> kSampleLines = {
    "The quick brown fox jumps over the lazy dog. 0123456789",
    "JUMPY GIRAFFES VEX QUIZ WHOM? (a+b)*c=[d/e]-{f\\g}|h~i_j",
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the long lines are split to fit, not missing commas
    "\xC9\xCD\xCB\xCD\xBB \xDA\xC4\xC2\xC4\xBF \xD5\xCD\xD1\xCD\xB8 \xD6\xC4\xD2\xC4\xB7 "
    "\xB0\xB0\xB1\xB1\xB2\xB2\xDB\xDB\xDC\xDF\xDD\xDE",
    "\xCC\xCD\xCE\xCD\xB9 \xC3\xC4\xC5\xC4\xB4 \xC6\xCD\xD8\xCD\xB5 \xC7\xC4\xD7\xC4\xB6 "
    "\x01\x02\x03\x04\x05\x06 \x80\x81\x82\x83\x84\x85\x86\x87 \xE0\xE1\xE2\xE3\xE4\xE5",
    "\xC8\xCD\xCA\xCD\xBC \xC0\xC4\xC1\xC4\xD9 \xD4\xCD\xCF\xCD\xBE \xD3\xC4\xD0\xC4\xBD "
    "Zibby \x9B\x9C\x9D \xAE\xAF \xF1\xF2\xF3\xF6\xF7\xFB\xFD",
};

struct Image {
  int width;
  int height;
  std::vector<uint8_t> rgb;
  // Nothing is clipped: the rectangle must lie inside the picture, or the writes run past rgb.
  void fill(int x, int y, int w, int h, uint32_t colour) {
    for (int row = y; row < y + h; ++row)
      for (int column = x; column < x + w; ++column) {
        uint8_t* p = &rgb[(row * width + column) * 3];
        // Storing into a byte keeps the low eight bits, so 0x303040 becomes 0x30, 0x30, 0x40.
        p[0] = colour >> 16;
        p[1] = colour >> 8;
        p[2] = colour;
      }
  }
  // Draws only the set dots, so the cell's ground must be filled beforehand.
  void glyph(int x, int y, uint8_t code, uint32_t ink) {
    const uint8_t* rows = pc::characterGlyph(code);
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column)
        if (rows[row] & (0x80 >> column)) fill(x + column * kScale, y + row * kScale, kScale, kScale, ink);
  }
};

bool writePng(const char* path, const Image& image) {
  FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports a failure by jumping back to here with a non-zero value; ok then turns false
  // and control goes on to the cleanup below.
  bool ok = png && info && !setjmp(png_jmpbuf(png));
  if (ok) {
    png_init_io(png, file);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int row = 0; row < image.height; ++row)
      png_write_row(png, const_cast<png_bytep>(&image.rgb[row * image.width * 3]));
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  // fclose stands first so that the file is closed even when ok is false, and so that a failed
  // last flush counts as a failure.
  return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fontpreview <out.png>\n");
    return 2;
  }
  int sampleWidth = 0;
  // The longest line has 55 characters, 55 * 24 = 1320 pixels, which makes the picture 1324 by
  // 564.
  for (const std::string& line : kSampleLines) sampleWidth = std::max<int>(sampleWidth, line.size() * kCell);
  int sampleTop = kGridSize + kCell;
  Image image{std::max(kGridSize, sampleWidth + 2 * kGap), sampleTop + int(kSampleLines.size()) * kCell + kGap, {}};
  image.rgb.resize(image.width * image.height * 3);
  image.fill(0, 0, image.width, image.height, 0x303040);
  for (int code = 0; code < 256; ++code) {
    // Code 0x41 is 65, column 1 of row 4, so its cell starts at x = 2 + 26 = 28, y = 2 + 4 * 26 =
    // 106.
    int x = kGap + (code % 16) * (kCell + kGap);
    int y = kGap + (code / 16) * (kCell + kGap);
    image.fill(x, y, kCell, kCell, 0x000060);
    image.glyph(x, y, code, 0xF0F0F0);
  }
  // One ground for all the lines, without gaps, lets neighbouring glyphs meet.
  image.fill(kGap, sampleTop, sampleWidth, kSampleLines.size() * kCell, 0x000060);
  for (size_t line = 0; line < kSampleLines.size(); ++line)
    for (size_t i = 0; i < kSampleLines[line].size(); ++i)
      image.glyph(kGap + i * kCell, sampleTop + line * kCell, kSampleLines[line][i], 0xF0F0A0);
  if (!writePng(argv[1], image)) {
    std::fprintf(stderr, "%s: error: cannot write the preview\n", argv[1]);
    return 1;
  }
  return 0;
}
