/*
 * Builds a square icon in two layers: a rounded tile with a black rim, then the figure, cropped
 * and enlarged by a whole number, centred over it. One inside-or-outside test shapes both the rim
 * and the tile, called with two margins. All measures derive from the icon's size.
 */
#include "desktop_icon.h"

#include <algorithm>
#include <string>

#include "source_error.h"

namespace tools {
namespace {

struct Box {
  int left, top, right, bottom;  // inclusive
};

Box drawnBox(const IndexedPicture& figure, int ground) {
  // Starts inside out, so the first drawn pixel sets all four sides. If nothing is drawn, right
  // stays -1, which the caller tests.
  Box box{figure.width, figure.height, -1, -1};
  for (int y = 0; y < figure.height; ++y) {
    for (int x = 0; x < figure.width; ++x) {
      if (figure.at(x, y) == ground) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  return box;
}

// Inside a square of `size` with a margin and rounded corners of `radius`,
// measured at the pixel's centre.
bool insideTile(int x, int y, int margin, int size, int radius) {
  const double cx = x + 0.5, cy = y + 0.5, low = margin, high = size - margin;
  if (cx < low || cx > high || cy < low || cy > high) return false;
  // The nearest point of the square that holds the corner circles' centres. Along a straight side
  // only one coordinate differs from it, so the radius test trims nothing but the corners.
  const double nearX = std::clamp(cx, low + radius, high - radius);
  const double nearY = std::clamp(cy, low + radius, high - radius);
  return (cx - nearX) * (cx - nearX) + (cy - nearY) * (cy - nearY) <= static_cast<double>(radius) * radius;
}

}  // namespace

RgbaPicture drawDesktopIcon(const IndexedPicture& figure, int ground, int tileColour, int size) {
  if (size < 16) throw ToolError("an icon of " + std::to_string(size) + " pixels is too small (16 at least)");
  const Box box = drawnBox(figure, ground);
  if (box.right < 0) throw ToolError("the figure has nothing drawn on its ground colour");
  const int width = box.right - box.left + 1, height = box.bottom - box.top + 1;
  // At size 64 the margin is 4, the radius 10 and the rim 1, leaving an inner square of 54; a
  // 24x24 figure is then doubled to 48 and starts at 8.
  const int margin = size / 16, radius = size / 6, rim = std::max(1, size / 64);
  const int inner = size - 2 * (margin + rim);
  // Never below 1: a figure larger than the inner square is drawn at its own size, over the rim,
  // and is refused only when it exceeds the whole icon.
  const int scale = std::max(1, std::min(inner / width, inner / height));
  if (width * scale > size || height * scale > size)
    throw ToolError("the figure does not fit an icon of " + std::to_string(size) + " pixels");

  RgbaPicture icon{size, size, std::vector<Rgba>(static_cast<std::size_t>(size) * size, Rgba{0, 0, 0, 0})};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (!insideTile(x, y, margin, size, radius)) continue;
      // Adding the rim to the margin and taking it off the radius keeps the corner centres in
      // place, so the rim is equally thick round the bends.
      const bool onTile = insideTile(x, y, margin + rim, size, std::max(1, radius - rim));
      icon.at(x, y) = onTile ? kEgaColours[tileColour & 15] : kEgaColours[0];
    }
  }
  const int left = (size - width * scale) / 2, top = (size - height * scale) / 2;
  for (int y = 0; y < height * scale; ++y) {
    for (int x = 0; x < width * scale; ++x) {
      const int colour = figure.at(box.left + x / scale, box.top + y / scale);
      if (colour != ground) icon.at(left + x, top + y) = kEgaColours[colour & 15];
    }
  }
  return icon;
}

}  // namespace tools
