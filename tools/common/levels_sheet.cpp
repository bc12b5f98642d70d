/*
 * Lays pictures out in a grid on one canvas, each label above its shrunk preview. Cells have a
 * fixed size, so a picture's own size changes only its shrink factor and never the layout.
 */
#include "levels_sheet.h"

#include <algorithm>

#include "canvas.h"

namespace tools {

namespace {

constexpr int kGap = 8, kLabel = 10;
constexpr int kCellWidth = kLevelCellWidth, kCellHeight = kLevelCellHeight;

// Both sides must fit: 1000x300 needs factor 3, since 1000 is more than 2 * 448.
int shrinkFactor(const RgbaPicture& picture) {
  int factor = 1;
  while (picture.width > factor * kCellWidth || picture.height > factor * kCellHeight) ++factor;
  return factor;
}

// Every factor-th pixel: the tiles and markers keep their colours, nothing is blended.
void drawShrunk(Canvas& canvas, int x, int y, const RgbaPicture& picture, int factor) {
  // Rounding down keeps the sampled pixel inside the picture; a remainder at the right or bottom
  // is dropped.
  for (int py = 0; py < picture.height / factor; ++py)
    for (int px = 0; px < picture.width / factor; ++px)
      canvas.point(x + px, y + py, picture.at(px * factor, py * factor));
}

}  // namespace

RgbaPicture levelsSheet(const std::vector<LabelledPicture>& levels) {
  // At least one column avoids a division by zero and leaves room for the message on an empty
  // sheet.
  const int columns = std::max(1, std::min<int>(kLevelsPerRow, static_cast<int>(levels.size())));
  const int rows = std::max(1, (static_cast<int>(levels.size()) + columns - 1) / columns);
  const int cellWidth = kCellWidth + kGap, cellHeight = kCellHeight + kLabel + kGap;
  Canvas canvas(kGap + columns * cellWidth, kGap + rows * cellHeight, ega(8));
  if (levels.empty()) canvas.text(kGap, kGap, "no levels", ega(15));
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int x = kGap + static_cast<int>(i) % columns * cellWidth;
    const int y = kGap + static_cast<int>(i) / columns * cellHeight;
    const RgbaPicture& picture = levels[i].picture;
    canvas.text(x, y, levels[i].label, ega(15));
    drawShrunk(canvas, x, y + kLabel, picture, shrinkFactor(picture));
  }
  return canvas.result();
}

}  // namespace tools
