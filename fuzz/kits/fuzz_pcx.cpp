// Any bytes as a PCX picture: onto a surface at a clipping position, and
// into a buffer of the picture's own size as loadLibraryPicture does.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kits/graphics/kit_buffer.h"
#include "kits/graphics/pcx_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t scratch[97];  // odd and small: refills land anywhere in a run
  {
    std::vector<uint8_t> pixels(64 * 48);
    gfx::MemorySource source(data, size);
    gfx::ByteStream stream(source, scratch, sizeof scratch);
    gfx::decodePcx(stream, {pixels.data(), 64, 48}, -7, 5);
  }
  gfx::MemorySource source(data, size);
  gfx::ByteStream stream(source, scratch, sizeof scratch);
  gfx::PcxHeader header;
  if (gfx::readPcxHeader(stream, header) != 0) return 0;
  if (static_cast<long>(header.width) * header.height > 1 << 20) return 0;  // keeps runs quick
  gfx::KitBuffer buffer;
  if (gfx::createBuffer(buffer, header.width, header.height) == 0)
    gfx::decodePcxPixels(stream, header, buffer.surface(), 0, 0);
  return 0;
}
