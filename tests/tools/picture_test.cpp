/*
 * Checks the picture tools by sending known pictures through them and comparing what comes back.
 * Most inputs come from pattern(), which makes an indexed picture of a given size, so the expected
 * pixels can be worked out again wherever they are needed. PNG and PCX conversion is tried through
 * the built command line tool and against an outside decoder; scaling, pixel art and sheets are
 * called directly. Files live in a TempFolder, and each step reads what an earlier one wrote
 * there. Text sources to be refused go through expectRefused, which compares line, column and part
 * of the message.
 */
#include "picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "pcx_picture.h"
#include "picture_source.h"
#include "pixel_art.h"
#include "png_file.h"
#include "source_error.h"
#include "source_refusal.h"
#include "temp_folder.h"
#include "text_source.h"

namespace {

using tools::IndexedPicture;
using tools::RgbaPicture;
using tools_test::BadSource;
using tools_test::expectRefused;
using tools_test::TempFolder;

// Every colour in a pattern that is not the same along rows or columns.
IndexedPicture pattern(int width, int height) {
  IndexedPicture picture(width, height);
  // Row y climbs by 3 + y from one pixel to the next, so neighbouring rows differ: row 0 starts 0,
  // 3, 6 and row 1 starts 5, 9, 13. A row 0 of 16 pixels or more holds all 16 colours, since 3 and
  // 16 share no factor.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.at(x, y) = static_cast<std::uint8_t>((x * 3 + y * 5 + x * y) % 16);
  return picture;
}

TEST(PictureTool, PngToPcxToPngKeepsEveryPixel) {
  TempFolder folder;
  const IndexedPicture picture = pattern(41, 17);  // odd width: padding in every plane line
  tools::writePng(folder / "in.png", picture);
  const std::string tool = tools_test::lqtool();
  // Both runs must succeed before anything is compared, because the second reads the PCX file that
  // the first one writes.
  ASSERT_EQ(std::system((tool + " picture topcx " + (folder / "in.png") + " " + (folder / "pic.pcx")).c_str()), 0);
  ASSERT_EQ(std::system((tool + " picture topng " + (folder / "pic.pcx") + " " + (folder / "out.png")).c_str()), 0);
  EXPECT_EQ(tools::readPng(folder / "out.png").pixels, tools::toRgba(picture).pixels);
  // The PCX file in the middle is decoded on its own too. Otherwise an error made in one direction
  // and undone in the other would pass the comparison above.
  EXPECT_EQ(tools::decodePicturePcx(tools::readBinaryFile(folder / "pic.pcx"), "pic").picture, picture);
}

// A binary PPM's pixels as EGA colours, or -1 for a colour that is none of them.
std::vector<int> readPpm(const std::string& path, int& width, int& height) {
  // %n stores how many characters the header took and is not counted in sscanf's result, so a full
  // match gives 3. A failed match or a maximum other than 255 returns no pixels, which the
  // caller's comparison then rejects.
  const std::string text = tools::readWholeFile(path);
  int maxValue = 0, used = 0;
  if (std::sscanf(text.c_str(), "P6 %d %d %d%n", &width, &height, &maxValue, &used) != 3 || maxValue != 255) return {};
  std::vector<int> colours;
  // The pixels start one byte past the header, after the single whitespace character that ends it.
  // Counting up to width times height keeps any bytes after the picture out of the result.
  for (std::size_t at = used + 1; at + 2 < text.size() + 1 && colours.size() < static_cast<std::size_t>(width * height);
       at += 3)
    colours.push_back(tools::egaColourOf({static_cast<std::uint8_t>(text[at]), static_cast<std::uint8_t>(text[at + 1]),
                                          static_cast<std::uint8_t>(text[at + 2]), 255}));
  return colours;
}

// An outside decoder catches a mistake that our encoder and decoder share. The sizes are a full
// screen, a single pixel and a width one past a multiple of eight. pcxtoppm has to be on the path
// of the machine running the test.
TEST(PictureTool, NetpbmDecodesOurPcxToTheSamePixels) {
  TempFolder folder;
  for (const IndexedPicture& picture : {pattern(320, 200), pattern(1, 1), pattern(9, 3)}) {
    tools::writeBinaryFile(folder / "pic.pcx", tools::encodePicturePcx(picture));
    const std::string command = "pcxtoppm " + (folder / "pic.pcx") + " > " + (folder / "pic.ppm") + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int width = 0, height = 0;
    std::vector<int> colours = readPpm(folder / "pic.ppm", width, height);
    ASSERT_EQ(width, picture.width);
    ASSERT_EQ(height, picture.height);
    // The pixels are widened to int because readPpm marks a foreign colour with -1, which can
    // equal no palette index.
    EXPECT_EQ(colours, std::vector<int>(picture.pixels.begin(), picture.pixels.end()));
  }
}

// Two pixels are spoiled at once and then mended one at a time, so each refusal is seen by itself.
// Pixel (3, 2) comes first in reading order and is the one reported while both are bad.
TEST(PictureTool, RefusesAColourOutsideThePaletteWithItsPlaceUnlessMapped) {
  RgbaPicture picture = tools::toRgba(pattern(5, 4));
  picture.at(3, 2) = {0x12, 0x34, 0x56, 255};
  picture.at(4, 3) = {0xFF, 0xFF, 0xFF, 0};
  try {
    tools::toEgaColours(picture, false, "hero.png");
    FAIL() << "accepted";
  } catch (const tools::ToolError& error) {
    EXPECT_NE(std::string(error.what()).find("hero.png: pixel (3, 2) is #123456, not one of the 16 colours"),
              std::string::npos)
        << error.what();
  }
  // With a palette colour here, the transparent pixel (4, 3) is the only fault left.
  picture.at(3, 2) = tools::kEgaColours[4];
  try {
    tools::toEgaColours(picture, false, "hero.png");
    FAIL() << "accepted";
  } catch (const tools::ToolError& error) {
    EXPECT_NE(std::string(error.what()).find("pixel (4, 3) is not opaque"), std::string::npos) << error.what();
  }
  // Against EGA blue, 0000AA, this is off by only 16, 16 and 6. Pixel (4, 3) is still transparent,
  // so the call also shows that mapping accepts such a pixel where the strict mode refuses it.
  picture.at(3, 2) = {0x10, 0x10, 0xB0, 255};  // nearest: blue
  IndexedPicture mapped = tools::toEgaColours(picture, true, "hero.png");
  EXPECT_EQ(mapped.at(3, 2), 1);
  EXPECT_EQ(mapped.at(0, 0), pattern(5, 4).at(0, 0));
}

TEST(PictureTool, ScalesByAreaAveragingOntoWhite) {
  // Black left half, white right half: the left half of the 24x24 result is black.
  RgbaPicture picture{48, 48, {}};
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x)
      picture.pixels.push_back(x < 24 ? tools::Rgba{0, 0, 0, 255} : tools::Rgba{255, 255, 255, 255});
  // Each result pixel averages a 2x2 block, so the edge at x 24 falls exactly between columns 11
  // and 12 and no grey appears.
  RgbaPicture scaled = tools::fitOnWhiteSquare(picture, 24, 24);
  EXPECT_EQ(scaled.at(11, 5), (tools::Rgba{0, 0, 0, 255}));
  EXPECT_EQ(scaled.at(12, 5), (tools::Rgba{255, 255, 255, 255}));
  // A 2x2 checker averages to grey; a clear pixel counts as white.
  RgbaPicture checker{2, 2, {{0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}}};
  // The second argument is the box the picture is fitted into and the third the side of the
  // square. The checker shrinks to one pixel in the middle of a 3x3 square: (0 + 255 + 255 + 0) /
  // 4 is 127.5, rounded up to 128.
  EXPECT_EQ(tools::fitOnWhiteSquare(checker, 1, 3).at(1, 1), (tools::Rgba{128, 128, 128, 255}));
  EXPECT_EQ(tools::fitOnWhiteSquare(checker, 1, 3).at(0, 0), (tools::Rgba{255, 255, 255, 255}));
  RgbaPicture clear{1, 1, {{0, 0, 0, 0}}};
  EXPECT_EQ(tools::fitOnWhiteSquare(clear, 1, 1).at(0, 0), (tools::Rgba{255, 255, 255, 255}));
  // A wide picture keeps its shape: 44x22 into a box of 22 is 22x11, centred.
  RgbaPicture wide{44, 22, std::vector<tools::Rgba>(44 * 22, {0, 0, 0, 255})};
  // The margins are (24 - 22) / 2 = 1 at the left and (24 - 11) / 2 = 6.5, taken as 6, at the top.
  // The checks below look at the pixels on either side of both edges.
  RgbaPicture fitted = tools::fitOnWhiteSquare(wide, 22, 24);
  EXPECT_EQ(fitted.at(1, 12), (tools::Rgba{0, 0, 0, 255}));
  EXPECT_EQ(fitted.at(0, 12), (tools::Rgba{255, 255, 255, 255}));
  EXPECT_EQ(fitted.at(12, 5), (tools::Rgba{255, 255, 255, 255}));
  EXPECT_EQ(fitted.at(12, 6), (tools::Rgba{0, 0, 0, 255}));
}

TEST(PixelArt, ReadsKeysAsColours) {
  IndexedPicture picture = tools::parsePixelArt("arrow.txt", "# arrow\ncolour . 15\ncolour k 0\npixels\n.k..\nkkkk\n");
  ASSERT_EQ(picture.width, 4);
  ASSERT_EQ(picture.height, 2);
  EXPECT_EQ(picture.pixels, (std::vector<std::uint8_t>{15, 0, 15, 15, 0, 0, 0, 0}));
}

class PixelArtRefuses : public testing::TestWithParam<BadSource> {};

TEST_P(PixelArtRefuses, WithItsPlace) {
  const BadSource& bad = GetParam();
  expectRefused(bad, [&] { tools::parsePixelArt("art.txt", bad.text); });
}

INSTANTIATE_TEST_SUITE_P(
    Table, PixelArtRefuses,
    testing::Values(BadSource{"unknown key", "colour . 1\npixels\n...\n.x.\n", 4, 2, "key \"x\" has no colour"},
                    BadSource{"short row", "colour . 1\npixels\n...\n..\n", 4, 1, "pixel row is 2 wide"},
                    BadSource{"colour 16", "colour . 16\npixels\n.\n", 1, 10, "a colour 16 is outside 0 to 15"},
                    BadSource{"key twice", "colour . 1\ncolour . 2\npixels\n.\n", 2, 8, "given twice"},
                    BadSource{"no pixels", "colour . 1\n", 0, 0, "no \"pixels\""},
                    BadSource{"no rows", "colour . 1\npixels\n\n", 2, 1, "no pixel rows"}));

// Both corners of a rectangle belong to it: 10 20 11 22 is 2 wide and 3 high, just the size of
// a.txt. The pictures are named without a folder and found beside the sheet.
TEST(SheetComposer, PlacesPicturesAtTheirRectangles) {
  TempFolder folder;
  tools::writeTextFile(folder / "a.txt", "colour x 4\npixels\nxx\nxx\nxx\n");
  tools::writePng(folder / "b.png", pattern(3, 1));
  tools::writeTextFile(folder / "s.sheet", "background 3\nplace a.txt 10 20 11 22\nplace b.png 300 0 302 0\n");
  IndexedPicture sheet = tools::loadPicture(folder / "s.sheet");
  ASSERT_EQ(sheet.width, 320);
  ASSERT_EQ(sheet.height, 200);
  EXPECT_EQ(sheet.at(0, 0), 3);
  EXPECT_EQ(sheet.at(10, 20), 4);
  EXPECT_EQ(sheet.at(11, 22), 4);
  EXPECT_EQ(sheet.at(12, 22), 3);
  EXPECT_EQ(sheet.at(301, 0), pattern(3, 1).at(1, 0));

  // t.sheet is never written; its path only gives the folder in which the pictures made above are
  // looked up.
  auto refuses = [&](const std::string& text, int line, int column, const std::string& message) {
    expectRefused(
        text, [&] { tools::parseSheet(folder / "t.sheet", text); }, line, column, message);
  };
  refuses("place a.txt 10 20 12 22\n", 1, 7, "a.txt is 2x3; the rectangle is 3x3");
  refuses("\nplace gone.png 0 0 1 1\n", 2, 7, "gone.png: the picture is missing");
  // The second corner may not lie before the first, so with x1 at 319 the only x2 left is 319.
  refuses("place a.txt 319 0 320 2\n", 1, 19, "x2 320 is outside 319 to 319");
  refuses("place s.sheet 0 0 319 199\n", 1, 7, "a sheet cannot place another sheet");
  refuses("place a.txt 0 0 1 2\nbackground 1\n", 2, 1, "\"background\" comes once, before the pictures");
  refuses("recolour 4\n", 1, 1, "\"recolour\" takes a colour and the colour to draw it in");
  refuses("recolour 4 16\n", 1, 12, "a colour 16 is outside 0 to 15");
}

// One set of tiles serves several looks: a colour of every picture placed
// after "recolour" is drawn in another, until it is set back.
TEST(SheetComposer, RecoloursThePicturesPlacedAfterIt) {
  TempFolder folder;
  tools::writeTextFile(folder / "a.txt", "colour x 4\ncolour y 5\npixels\nxy\n");
  // Only the second placing has 4 drawn as 1. "recolour 4 4" maps the colour back to itself for
  // the third, and colour 5, never named, stays as it is throughout.
  tools::writeTextFile(folder / "s.sheet",
                       "place a.txt 0 0 1 0\nrecolour 4 1\nplace a.txt 0 1 1 1\nrecolour 4 4\nplace a.txt 0 2 1 2\n");
  const IndexedPicture sheet = tools::loadPicture(folder / "s.sheet");
  const std::vector<std::array<int, 2>> rows{{4, 5}, {1, 5}, {4, 5}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(sheet.at(x, y), rows[y][x]) << x << "," << y;
}

}  // namespace
