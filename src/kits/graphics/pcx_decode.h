#pragma once
// Decodes a picture onto a surface (a page or a buffer) at a position,
// clipped to it. A damaged or short picture gives a non-zero result; what
// was decoded before the damage stays drawn.
#include "kits/graphics/byte_stream.h"
#include "kits/graphics/pcx_format.h"
#include "kits/graphics/surface.h"

namespace gfx {

int readPcxHeader(ByteStream& stream, PcxHeader& header);
// The pixel data that follows the header.
int decodePcxPixels(ByteStream& stream, const PcxHeader& header, const Surface& target, int x, int y);
// Header and pixels together.
int decodePcx(ByteStream& stream, const Surface& target, int x, int y);

}  // namespace gfx
