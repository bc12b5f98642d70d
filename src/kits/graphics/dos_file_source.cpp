/*
 * Reads on from a DOS handle and counts left_ down, so a read asks for no more than remains.
 */
#include <algorithm>

#include "kits/graphics/byte_stream.h"
#include "platform/dos.h"

namespace gfx {

int DosFileSource::read(uint8_t* out, int count) {
  if (count <= 0 || left_ == 0) return 0;
  const int got = pc::dosRead(handle_, out, static_cast<int>(std::min<uint32_t>(left_, static_cast<uint32_t>(count))));
  if (got > 0) left_ -= static_cast<uint32_t>(got);
  return got;
}

}  // namespace gfx
