#pragma once
// What every picture a reader gives must be: a pixel for each place, each an
// EGA colour.
#include <cstdint>
#include <cstdlib>

#include "picture.h"

inline void abortUnlessWhole(const tools::IndexedPicture& picture) {
  if (picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) std::abort();
  for (std::uint8_t colour : picture.pixels)
    if (colour > 15) std::abort();
}
