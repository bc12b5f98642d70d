#pragma once
// The 16-colour pictures the game is drawn from: ZSoft PCX version 5, run
// length encoded, either 4 planes of 1 bit or 1 plane of 4 bits a pixel,
// with the colours in the 128-byte header.
#include <cstdint>

#include "kits/graphics/display_palette.h"

namespace gfx {

constexpr int kPcxHeaderSize = 128;
constexpr int kMaxPcxSide = 4096;  // larger pictures are taken as damage
constexpr int kMaxPcxLineBytes = 4096;

struct PcxHeader {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;  // 1 (with 1 to 4 planes) or 4 (with 1 plane)
  int planes = 0;
  int bytesPerLine = 0;  // per plane
  PictureColours colours{};
};

// Non-zero when the bytes are not a picture this decoder can draw.
int parsePcxHeader(const uint8_t (&bytes)[kPcxHeaderSize], PcxHeader& header);

}  // namespace gfx
