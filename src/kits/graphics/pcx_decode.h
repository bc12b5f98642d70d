#pragma once
// Decodes a picture onto a surface (a page or a buffer) at a position,
// clipped to it. A damaged or short picture gives a non-zero result; what
// was decoded before the damage stays drawn.
#include "kits/graphics/byte_stream.h"
#include "kits/graphics/pcx_format.h"
#include "kits/graphics/surface.h"

namespace gfx {

int readPcxHeader(ByteStream& stream, PcxHeader& header);

// Whether the data must end with the picture's last line. The game's own
// files always do; run-length data that runs on past it, or stops short, has
// lost its step and would draw noise. Pictures from elsewhere may be padded.
enum class PcxEnd { padded, exact };

// The pixel data that follows the header.
int decodePcxPixels(ByteStream& stream, const PcxHeader& header, const Surface& target, int x, int y,
                    PcxEnd end = PcxEnd::padded);
// Header and pixels together.
int decodePcx(ByteStream& stream, const Surface& target, int x, int y, PcxEnd end = PcxEnd::padded);

}  // namespace gfx
