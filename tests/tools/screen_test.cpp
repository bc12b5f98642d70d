// Screens drawn from shapes, placed pictures and lettering.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "picture_source.h"
#include "screen_source.h"
#include "source_error.h"
#include "temp_folder.h"
#include "text_source.h"

namespace {

using tools::IndexedPicture;

// The name given here opens the fault messages that FaultsNameTheirPlace expects, so the two must
// change together.
IndexedPicture screen(const std::string& text) { return tools::parseScreen("test.screen", text); }

TEST(Screen, ShapesLandOnTheirPixels) {
  // Each shape gives its colour first, and its end corners are drawn too: the rect fills (2, 2) to
  // (3, 3). The box's last number is its thickness, 2, so columns 10 and 11 are frame and 12 is
  // ground. The triangle's long side runs from (5, 5) to (7, 7), leaving (5, 7) on the far side.
  const IndexedPicture picture = screen(
      "size 20 10\nbackground 1\nrect 4 2 2 3 3\nbox 14 10 0 19 9 2\nline 15 0 9 9 9\n"
      "polygon 12 5 5 7 5 7 7\n");
  EXPECT_EQ(picture.width, 20);
  EXPECT_EQ(picture.at(0, 0), 1);
  EXPECT_EQ(picture.at(2, 2), 4);
  EXPECT_EQ(picture.at(3, 3), 4);
  EXPECT_EQ(picture.at(4, 4), 1);
  EXPECT_EQ(picture.at(11, 1), 14);  // second line of the box
  EXPECT_EQ(picture.at(12, 2), 1);   // inside it
  EXPECT_EQ(picture.at(5, 9), 15);
  EXPECT_EQ(picture.at(7, 6), 12);
  EXPECT_EQ(picture.at(5, 7), 1);  // outside the triangle's slope
}

TEST(Screen, DiscsAreRoundAndClipped) {
  // The first disc has radius 5 around (5, 5) and reaches the picture's edge at (5, 0) and (10,
  // 5). The second is centred on the corner itself, so most of it falls outside and is cut off,
  // not refused.
  const IndexedPicture picture = screen("size 11 11\ndisc 2 5 5 5\ndisc 9 0 0 4\n");
  EXPECT_EQ(picture.at(5, 5), 2);
  EXPECT_EQ(picture.at(5, 0), 2);
  EXPECT_EQ(picture.at(10, 5), 2);
  EXPECT_EQ(picture.at(10, 10), 0);  // the corner lies outside the circle
  EXPECT_EQ(picture.at(0, 0), 9);
}

TEST(Screen, LetteringIsCrispAndCentred) {
  const IndexedPicture picture =
      screen("size 120 30\nbackground 3\ntext 15 20 60 2 centre bold edge 0 \"Hi # there\"\n");
  std::set<int> colours(picture.pixels.begin(), picture.pixels.end());
  EXPECT_EQ(colours, (std::set<int>{0, 3, 15}));  // ink, edge and ground; nothing in between
  int left = picture.width, right = -1;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.at(x, y) == 15) left = std::min(left, x), right = std::max(right, x);
  // If no ink was drawn, left is still the width and right still -1, and the test stops here.
  ASSERT_LT(left, right);
  EXPECT_NEAR((left + right) / 2.0, 60, 3);
  EXPECT_GT(right - left, 60);  // the text after '#' is lettered too
}

TEST(Screen, PlacedPicturesAreScaledMirroredAndKeepWhatIsUnderTheirClearColour) {
  tools_test::TempFolder folder;
  tools::writeTextFile(folder / "dot.txt", "colour . 3\ncolour k 0\npixels\nk.\n");
  // The dot is ink then clear; flip turns it into clear then ink, and scale 2 makes it 4x2.
  // Columns 0 and 1 therefore keep the background 5, columns 2 and 3 become 0, and column 4 lies
  // beyond the picture.
  tools::writeTextFile(folder / "a.screen", "size 6 2\nbackground 5\nplace dot.txt 0 0 scale 2 clear 3 flip\n");
  const IndexedPicture picture = tools::loadPicture(folder / "a.screen");
  EXPECT_EQ(picture.at(0, 0), 5);  // the clear half, mirrored to the left
  EXPECT_EQ(picture.at(1, 1), 5);
  EXPECT_EQ(picture.at(2, 0), 0);  // the ink, two by two
  EXPECT_EQ(picture.at(3, 1), 0);
  EXPECT_EQ(picture.at(4, 0), 5);
}

// Loading would never end without this refusal, since drawing loop.screen first needs loop.screen.
TEST(Screen, AScreenPlacingItselfIsRefused) {
  tools_test::TempFolder folder;
  tools::writeTextFile(folder / "loop.screen", "size 2 2\nplace loop.screen 0 0\n");
  EXPECT_THROW(tools::loadPicture(folder / "loop.screen"), tools::ToolError);
}

TEST(Screen, FaultsNameTheirPlace) {
  struct Case {
    const char* text;
    const char* message;
  };
  // A place is name, line and column. The column points at the bad word, as with the 16 at column
  // 6, or is 1 when the whole statement is at fault; an empty source has no place at all. Messages
  // are matched in part, so those that list the choices are cut short here.
  const Case cases[] = {
      {"", "test.screen: nothing drawn: a screen starts with \"size W H\""},
      {"rect 1 0 0 1 1\n", "test.screen:1:1: a screen starts with \"size W H\""},
      {"size 10 10\nrect 16 0 0 1 1\n", "test.screen:2:6: a colour 16 is outside 0 to 15"},
      {"size 10 10\nspray 1\n", "test.screen:2:1: expected size, background"},
      {"size 10 10\ntext 1 12 0 0 \"open\n", "test.screen:2:1: \"text\" ends with its lettering in double quotes"},
      {"size 10 10\ntext 1 12 0 0 papyrus \"x\"\n", "test.screen:2:15: expected left, centre, right, a font"},
      {"size 10 10\nplace missing.txt 0 0\n", "test.screen:2:7: missing.txt: the picture is missing"},
      {"size 10 10\nrect 1 0 0 1 \"x\"\n", "test.screen:2:1: only \"text\" takes quoted lettering"},
      {"size 10 10\npolygon 1 0 0 5 5\n", "test.screen:2:1: \"polygon\" takes a colour and three or more corners"},
      {"size 10 10\ntext 1 12 0 0 \"\xff\"\n", "test.screen:2:1: lettering \"\xff\" is not UTF-8"},
  };
  for (const Case& c : cases) {
    try {
      screen(c.text);
      // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test at the first one
      // accepted.
      ADD_FAILURE() << c.text;
    } catch (const tools::ToolError& error) {
      EXPECT_TRUE(std::string(error.what()).find(c.message) != std::string::npos)
          << c.text << " gave: " << error.what();
    }
  }
}

}  // namespace
