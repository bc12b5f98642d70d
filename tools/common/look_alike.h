#pragma once
// Whether two word pictures look alike at a glance: a child who sees seven
// pictures at once must not mistake one for another (three yellow faces).
#include "picture.h"

namespace tools {

// The pictures shrunk to 6x6 patches of mean colour and compared patch by
// patch: 0 for the same picture, 1 for black against white everywhere.
double pictureDifference(const IndexedPicture& a, const IndexedPicture& b);

// Below this, two pictures are too alike to share a level.
inline constexpr double kTooAlike = 0.12;

}  // namespace tools
