#pragma once
// Drawing for the tools' previews: rectangles and 8x8 text from the PC's
// character ROM on a full-colour picture.
#include <string>

#include "picture.h"

namespace tools {

class Canvas {
 public:
  Canvas(int width, int height, Rgba ground)
      : picture_{width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height, ground)} {}
  void point(int x, int y, Rgba colour);
  void fill(int x, int y, int width, int height, Rgba colour);
  void outline(int x, int y, int width, int height, Rgba colour);
  // 8 pixels a character; a ground colour with alpha 0 leaves what is under it.
  void text(int x, int y, const std::string& text, Rgba colour, Rgba ground = {0, 0, 0, 0});
  // A picture in its own colours, each pixel `scale` x `scale`.
  void picture(int x, int y, const IndexedPicture& picture, const std::array<Rgba, 16>& colours, int scale = 1);
  const RgbaPicture& result() const { return picture_; }

 private:
  RgbaPicture picture_;
};

inline Rgba ega(int colour) { return kEgaColours[colour & 15]; }

}  // namespace tools
