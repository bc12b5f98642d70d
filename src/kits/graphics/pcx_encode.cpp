#include "kits/graphics/pcx_encode.h"

#include <algorithm>

#include "kits/graphics/pcx_format.h"

namespace gfx {

namespace {

void putWord(std::vector<uint8_t>& out, size_t at, int value) {
  out[at] = value & 0xFF;
  out[at + 1] = (value >> 8) & 0xFF;
}

// One plane's line, runs of up to 63; a lone byte below 0xC0 goes as itself.
void encodeRuns(std::vector<uint8_t>& out, const std::vector<uint8_t>& line) {
  for (size_t i = 0; i < line.size();) {
    size_t run = 1;
    while (i + run < line.size() && run < 63 && line[i + run] == line[i]) ++run;
    if (run > 1 || (line[i] & 0xC0) == 0xC0) out.push_back(0xC0 | run);
    out.push_back(line[i]);
    i += run;
  }
}

}  // namespace

std::vector<uint8_t> encodePcx(int width, int height, const uint8_t* pixels, const PictureColours& colours) {
  if (width < 1 || height < 1 || width > kMaxPcxSide || height > kMaxPcxSide || pixels == nullptr) return {};
  const int bytesPerLine = ((width + 15) / 16) * 2;  // whole words, as the format asks
  std::vector<uint8_t> out(kPcxHeaderSize, 0);
  out[0] = 0x0A;  // ZSoft
  out[1] = 5;     // version with a palette
  out[2] = 1;     // run-length encoded
  out[3] = 1;     // bits per pixel and plane
  putWord(out, 8, width - 1);
  putWord(out, 10, height - 1);
  putWord(out, 12, 320);  // resolution fields: the screen's
  putWord(out, 14, 200);
  for (int i = 0; i < 16; ++i) {
    out[16 + 3 * i] = colours[i].r;
    out[17 + 3 * i] = colours[i].g;
    out[18 + 3 * i] = colours[i].b;
  }
  out[65] = 4;  // planes
  putWord(out, 66, bytesPerLine);
  putWord(out, 68, 1);  // colour palette
  std::vector<uint8_t> line(bytesPerLine);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = pixels + static_cast<size_t>(y) * width;
    for (int plane = 0; plane < 4; ++plane) {
      std::fill(line.begin(), line.end(), 0);
      for (int x = 0; x < width; ++x)
        if (row[x] & (1 << plane)) line[x >> 3] |= 0x80 >> (x & 7);
      encodeRuns(out, line);
    }
  }
  return out;
}

}  // namespace gfx
