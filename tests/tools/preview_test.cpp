#include <gtest/gtest.h>

#include "canvas.h"
#include "contact_sheet.h"
#include "level_preview.h"
#include "level_source.h"
#include "level_source_fixture.h"
#include "library_file.h"
#include "pcx_picture.h"

namespace {

using tools::ega;

TEST(LevelPreview, DrawsCellsMarkersAndFramesWhereTheGameHasThem) {
  tools::LevelFile level = tools::parseLevelSource("small.level", tools_test::smallLevelSource());
  tools::RgbaPicture preview = tools::previewLevel(level, std::nullopt);
  ASSERT_EQ(preview.width, 19 * 16);
  ASSERT_EQ(preview.height, 10 * 16);
  EXPECT_EQ(preview.at(0, 0), ega(6));              // the solid wall
  EXPECT_EQ(preview.at(17 * 16 + 1, 40), ega(14));  // a ladder rung's stripe
  EXPECT_EQ(preview.at(16, 16), ega(14));           // frame 0's outline at cell (2, 2)
  EXPECT_EQ(preview.at(16 + 23, 16 + 23), ega(14));
  // The hero at cell (2, 17): a 24x32 box whose bottom is the bottom of row 17.
  EXPECT_EQ(preview.at(16, 18 * 8 - 1), ega(10));
  EXPECT_EQ(preview.at(16, 18 * 8 - 32), ega(10));
  EXPECT_EQ(preview.at(30 * 8, 15 * 8), ega(13));  // the exit's corner
}

TEST(LevelPreview, TakesTilesFromTheSheet) {
  tools::LevelFile level = tools::parseLevelSource("small.level", tools_test::smallLevelSource());
  tools::IndexedPicture sheet(320, 200, 0);
  sheet.at(0, 16) = 12;  // tile 20's top-left pixel
  sheet.at(15, 31) = 9;  // and its bottom-right one
  tools::RgbaPicture preview = tools::previewLevel(level, sheet);
  EXPECT_EQ(preview.at(16 * 5, 0), ega(12));  // top wall, tile 5
  EXPECT_EQ(preview.at(16 * 5 + 15, 15), ega(9));
  EXPECT_EQ(preview.at(16 * 5 + 1, 1), ega(0));
}

TEST(ContactSheet, ShowsEveryMemberWithItsName) {
  tools::IndexedPicture small(4, 3, 12), wide(300, 20, 2);
  std::vector<tools::NamedBytes> members = {{"small.lq", tools::encodePicturePcx(small)},
                                            {"wide.lq", tools::encodePicturePcx(wide)},
                                            {"notes.txt", {'h', 'i'}}};
  tools::RgbaPicture sheet = tools::contactSheet(tools::createLibrary(members, 0, 0, "lq3.1"), "lq3.1");
  // The first member at (8, 8), small pictures twice as large.
  EXPECT_EQ(sheet.at(8, 8), ega(12));
  EXPECT_EQ(sheet.at(8 + 7, 8 + 5), ega(12));
  EXPECT_EQ(sheet.at(8 + 8, 8), ega(8));
  // Its label below it: "SMALL.LQ" in white somewhere in the 8 rows under the picture.
  int white = 0;
  for (int y = 8 + 6 + 2; y < 8 + 6 + 10; ++y)
    for (int x = 8; x < 8 + 64; ++x) white += sheet.at(x, y) == ega(15);
  EXPECT_GT(white, 20);
  // The wide picture follows in the same row; the member that is no picture shows a crossed box.
  EXPECT_EQ(sheet.at(8 + 64 + 8, 8), ega(2));
  int crossed = 0;
  for (const tools::Rgba& pixel : sheet.pixels) crossed += pixel == ega(12);
  EXPECT_GT(crossed, 4 * 3 * 4 + 48 * 2);
}

}  // namespace

namespace {

// Each preview at half size in its place, four to a row, in the order given.
TEST(LevelsSheet, PutsThePreviewsHalfSizeInRowsOfFour) {
  std::vector<tools::NamedPicture> previews;
  for (int i = 0; i < 5; ++i) {
    tools::Canvas preview(40 + 8 * i, 20, tools::ega(i + 1));
    preview.point(2, 2, tools::ega(15));  // at (1, 1) once halved
    previews.push_back({"lq3.S" + std::to_string(i), preview.result()});
  }
  const tools::RgbaPicture sheet = tools::levelsSheet(previews);
  const int cellWidth = (40 + 8 * 4) / 2, cellHeight = 20 / 2 + 10, gap = 8;
  EXPECT_EQ(sheet.width, gap + 4 * (cellWidth + gap));
  EXPECT_EQ(sheet.height, gap + 2 * (cellHeight + gap));
  for (int i = 0; i < 5; ++i) {
    const int x = gap + (i % 4) * (cellWidth + gap), y = gap + (i / 4) * (cellHeight + gap);
    EXPECT_EQ(sheet.pixels[y * sheet.width + x], tools::ega(i + 1)) << i;
    EXPECT_EQ(sheet.pixels[(y + 1) * sheet.width + x + 1], tools::ega(15)) << i;
    EXPECT_EQ(sheet.pixels[y * sheet.width + x + (40 + 8 * i) / 2], tools::ega(8)) << i;  // past its right edge
  }
}

}  // namespace
