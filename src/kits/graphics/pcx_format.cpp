/*
 * Checks a picture header and extracts the sizes, layout and colours the decoder works from.
 */
#include "kits/graphics/pcx_format.h"

namespace gfx {

namespace {

int word(const uint8_t* at) { return at[0] | at[1] << 8; }

}  // namespace

int parsePcxHeader(const uint8_t (&bytes)[kPcxHeaderSize], PcxHeader& header) {
  constexpr uint8_t kManufacturer = 0x0A, kVersion = 5, kRunLength = 1;
  if (bytes[0] != kManufacturer || bytes[1] != kVersion || bytes[2] != kRunLength) return 1;
  const int bits = bytes[3];
  const int planes = bytes[65];
  const bool planar = bits == 1 && planes >= 1 && planes <= 4;
  const bool packed = bits == 4 && planes == 1;
  if (!planar && !packed) return 2;
  const int xMin = word(bytes + 4), yMin = word(bytes + 6), xMax = word(bytes + 8), yMax = word(bytes + 10);
  // The bounds are inclusive: 0 to 319 is 320 wide.
  const int width = xMax - xMin + 1, height = yMax - yMin + 1;
  if (width < 1 || height < 1 || width > kMaxPcxSide || height > kMaxPcxSide) return 3;
  const int bytesPerLine = word(bytes + 66);
  // A line must hold the full width, 40 bytes for 320 pixels at 1 bit. The upper limit, with at
  // most 4 planes, keeps lines within the decoder's fixed buffer.
  if (bytesPerLine < (width * bits + 7) / 8 || bytesPerLine > kMaxPcxLineBytes) return 4;
  // Filled only after every check, so a refused header leaves the caller's values unchanged.
  header.width = width;
  header.height = height;
  header.bitsPerPixel = bits;
  header.planes = planes;
  header.bytesPerLine = bytesPerLine;
  for (int i = 0; i < 16; ++i) header.colours[i] = {bytes[16 + 3 * i], bytes[17 + 3 * i], bytes[18 + 3 * i]};
  return 0;
}

}  // namespace gfx
