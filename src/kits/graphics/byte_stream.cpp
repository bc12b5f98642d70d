/*
 * Copies bytes out of memory and hands bytes on through a scratch buffer that is refilled only
 * once everything in it has been taken.
 */
#include "kits/graphics/byte_stream.h"

#include <algorithm>
#include <cstring>

namespace gfx {

int MemorySource::read(uint8_t* out, int count) {
  const size_t n = std::min(left_, static_cast<size_t>(std::max(count, 0)));
  if (n == 0) return 0;
  std::memcpy(out, data_, n);
  data_ += n;
  left_ -= n;
  return static_cast<int>(n);
}

bool ByteStream::refill() {
  const int got = source_.read(buffer_, capacity_);
  if (got <= 0) return false;
  position_ = 0;
  length_ = std::min(got, capacity_);
  return true;
}

bool ByteStream::readExact(uint8_t* out, int count) {
  // On false, the bytes read before the failure are already in out.
  for (int i = 0; i < count; ++i)
    if (!next(out[i])) return false;
  return true;
}

}  // namespace gfx
