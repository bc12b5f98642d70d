#include "desktop_icon.h"

#include <gtest/gtest.h>

#include "source_error.h"

namespace {

using tools::IndexedPicture;
using tools::kEgaColours;

// A 3x4 figure of colours 1, 2, 4 ... on ground 3, off-centre in a larger
// picture, so cropping and placing both show.
IndexedPicture figure() {
  IndexedPicture picture(10, 12, 3);
  const int colours[4][3] = {{1, 2, 4}, {5, 3, 6}, {7, 8, 9}, {10, 11, 12}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 3; ++x) picture.at(6 + x, 1 + y) = static_cast<std::uint8_t>(colours[y][x]);
  return picture;
}

TEST(DesktopIcon, TheFigureSitsSharpOnARoundedTile) {
  struct Case {
    int size, scale;  // the figure's 4 rows take scale pixels each
  };
  for (const Case c : {Case{16, 3}, Case{32, 6}, Case{48, 10}, Case{64, 13}, Case{256, 54}}) {
    const tools::RgbaPicture icon = tools::drawDesktopIcon(figure(), 3, 9, c.size);
    ASSERT_EQ(icon.width, c.size);
    ASSERT_EQ(icon.height, c.size);
    EXPECT_EQ(icon.at(0, 0).a, 0) << c.size << ": the corner is outside the tile";
    EXPECT_EQ(icon.at(c.size - 1, c.size - 1).a, 0) << c.size;
    const int left = (c.size - 3 * c.scale) / 2, top = (c.size - 4 * c.scale) / 2;
    EXPECT_EQ(icon.at(left - 1, c.size / 2), kEgaColours[9]) << c.size << ": the tile beside the figure";
    // Each figure pixel a whole block; its ground shows the tile.
    for (int y = 0; y < 4 * c.scale; ++y) {
      for (int x = 0; x < 3 * c.scale; ++x) {
        const int colour = figure().at(6 + x / c.scale, 1 + y / c.scale);
        ASSERT_EQ(icon.at(left + x, top + y), kEgaColours[colour == 3 ? 9 : colour])
            << c.size << " at " << x << "," << y;
      }
    }
  }
}

TEST(DesktopIcon, RefusesWhatCannotMakeAnIcon) {
  EXPECT_THROW(tools::drawDesktopIcon(figure(), 3, 9, 15), tools::ToolError);
  EXPECT_THROW(tools::drawDesktopIcon(IndexedPicture(8, 8, 3), 3, 9, 32), tools::ToolError);    // nothing drawn
  EXPECT_THROW(tools::drawDesktopIcon(IndexedPicture(40, 40, 1), 3, 9, 32), tools::ToolError);  // too big
}

}  // namespace
