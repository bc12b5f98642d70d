/*
 * Works out sizes with whole-number division and keeps no state. Both functions take the picture's
 * height from the same 4:3 rule, so a window made for scale N holds the picture at exactly N with
 * no border left over.
 */
#include "platform/sdl/sdl_layout.h"

#include <algorithm>

namespace pc {
namespace {

constexpr int kDefaultScale = 3;

// A monitor showed 320x200 and 640x400 alike on a 4:3 screen.
int shownHeight(int sourceWidth, int sourceHeight, bool aspect) { return aspect ? sourceWidth * 3 / 4 : sourceHeight; }

}  // namespace

PictureLayout placePicture(int windowWidth, int windowHeight, int sourceWidth, int sourceHeight, bool aspect,
                           int scale) {
  const int height = shownHeight(sourceWidth, sourceHeight, aspect);
  PictureLayout layout;
  const int fits = std::min(windowWidth / sourceWidth, windowHeight / height);
  if (fits >= 1) {
    layout.scale = scale > 0 ? std::min(scale, fits) : fits;
    layout.width = sourceWidth * layout.scale;
    layout.height = height * layout.scale;
  } else {
    layout.scale = 1;
    // The tighter side decides: a 320x240 shape in a 300x200 window gets 200 * 320 / 240 = 266
    // across, then 199 down. The floor of 1 keeps a very small window from giving a zero size.
    layout.width = std::max(1, std::min(windowWidth, windowHeight * sourceWidth / height));
    layout.height = std::max(1, layout.width * height / sourceWidth);
  }
  layout.x = (windowWidth - layout.width) / 2;
  layout.y = (windowHeight - layout.height) / 2;
  return layout;
}

void windowSizeFor(int sourceWidth, int sourceHeight, bool aspect, int scale, int& width, int& height) {
  const int factor = scale > 0 ? scale : kDefaultScale;
  width = sourceWidth * factor;
  height = shownHeight(sourceWidth, sourceHeight, aspect) * factor;
}

}  // namespace pc
