#include <gtest/gtest.h>

#include "canvas.h"
#include "contact_sheet.h"
#include "level_preview.h"
#include "level_source.h"
#include "level_source_fixture.h"
#include "levels_sheet.h"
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

tools::RgbaPicture plain(int width, int height, int colour) {
  return {width, height, std::vector<tools::Rgba>(static_cast<std::size_t>(width) * height, ega(colour))};
}

TEST(LevelsSheet, KeepsThePreviewsInTheirOrderFourToARowEachShrunkToItsCell) {
  // A preview that fits as it is, one twice too wide, one three times too high, and a fifth for a second row.
  tools::RgbaPicture wide = plain(2 * tools::kLevelCellWidth, 32, 12);
  wide.at(2 * tools::kLevelCellWidth - 1, 0) = ega(14);  // dropped: the shrink keeps every second pixel
  wide.at(2 * tools::kLevelCellWidth - 2, 0) = ega(10);
  const std::vector<tools::LabelledPicture> levels = {{"lq2.S0", plain(40, 20, 2)},
                                                      {"lq2.S1", wide},
                                                      {"lq2.S2", plain(100, 3 * tools::kLevelCellHeight, 9)},
                                                      {"lq2.S3", plain(16, 16, 4)},
                                                      {"lq2.S4", plain(16, 16, 6)}};
  const tools::RgbaPicture sheet = tools::levelsSheet(levels);
  const int cellWidth = tools::kLevelCellWidth + 8, cellHeight = tools::kLevelCellHeight + 10 + 8;
  ASSERT_EQ(sheet.width, 8 + 4 * cellWidth);
  ASSERT_EQ(sheet.height, 8 + 2 * cellHeight);
  // The first at its own size under its label, the sheet's grey beside it.
  EXPECT_EQ(sheet.at(8, 18), ega(2));
  EXPECT_EQ(sheet.at(8 + 39, 18 + 19), ega(2));
  EXPECT_EQ(sheet.at(8 + 40, 18), ega(8));
  int white = 0;
  for (int x = 8; x < 8 + 48; ++x)
    for (int y = 8; y < 16; ++y) white += sheet.at(x, y) == ega(15);
  EXPECT_GT(white, 20);
  // The wide one halved: its last kept pixel is its next-to-last.
  const int x1 = 8 + cellWidth;
  EXPECT_EQ(sheet.at(x1 + tools::kLevelCellWidth - 1, 18), ega(10));
  EXPECT_EQ(sheet.at(x1 + tools::kLevelCellWidth - 1, 18 + 15), ega(12));
  EXPECT_EQ(sheet.at(x1, 18 + 16), ega(8));
  // The high one a third as high, 100 / 3 pixels wide.
  const int x2 = 8 + 2 * cellWidth;
  EXPECT_EQ(sheet.at(x2 + 32, 18 + tools::kLevelCellHeight - 1), ega(9));
  EXPECT_EQ(sheet.at(x2 + 33, 18), ega(8));
  // The fifth starts the second row.
  EXPECT_EQ(sheet.at(8 + 3 * cellWidth, 18), ega(4));
  EXPECT_EQ(sheet.at(8, 18 + cellHeight), ega(6));
}

}  // namespace
