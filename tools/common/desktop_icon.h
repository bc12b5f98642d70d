#pragma once
// The programs' icons for the desktop, drawn from the game's own figures.
#include "picture.h"

namespace tools {

// A `size` x `size` icon: a rounded tile of `tileColour` with a black rim,
// and on it the figure (its `ground` colour left out, cropped to what is
// drawn) enlarged by the largest whole number that fits, so its pixels stay
// sharp. Outside the tile the icon is transparent. Sizes below 16 or a
// figure with nothing drawn are a ToolError.
RgbaPicture drawDesktopIcon(const IndexedPicture& figure, int ground, int tileColour, int size);

}  // namespace tools
