/*
 * Checks the placement arithmetic on plain numbers, without opening a window: first where a
 * picture lands in a window of a given size, then how large a window a given scale asks for. In
 * both, a scale of 0 leaves the choice to the function.
 */
#include "platform/sdl/sdl_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(SdlLayout, PlacesThePictureByWholeNumbersAndCentresIt) {
  struct Case {
    int windowWidth, windowHeight, sourceWidth, sourceHeight;
    bool aspect;
    int scale;
    pc::PictureLayout expected;
  };
  // Expected values are scale, x, y, width, height. In 1000x800, 3 times gives 960 by 200 * 3 * 6
  // / 5 = 720, leaving margins of 40 / 2 = 20 and 80 / 2 = 40. In the last case 100 * 4 / 3 is cut
  // to 133 and 133 * 3 / 4 to 99, while the scale still reads 1.
  const Case cases[] = {
      {960, 720, 320, 200, true, 0, {3, 0, 0, 960, 720}},     // 200 rows shown as 240
      {1000, 800, 320, 200, true, 0, {3, 20, 40, 960, 720}},  // the rest is margin
      {960, 720, 320, 200, false, 0, {3, 0, 60, 960, 600}},   // square pixels
      {1920, 1080, 320, 200, true, 0, {4, 320, 60, 1280, 960}},
      {960, 720, 320, 200, true, 2, {2, 160, 120, 640, 480}},  // the scale asked for
      {700, 500, 320, 200, true, 5, {2, 30, 10, 640, 480}},    // less when the window is smaller
      {960, 720, 640, 400, true, 0, {1, 160, 120, 640, 480}},  // the text screen
      {200, 100, 320, 200, true, 0, {1, 33, 0, 133, 99}},      // too small even for one: shrunk, same shape
  };
  for (const Case& c : cases) {
    const pc::PictureLayout got =
        pc::placePicture(c.windowWidth, c.windowHeight, c.sourceWidth, c.sourceHeight, c.aspect, c.scale);
    EXPECT_EQ(got.scale, c.expected.scale) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_EQ(got.x, c.expected.x) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_EQ(got.y, c.expected.y) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_EQ(got.width, c.expected.width) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_EQ(got.height, c.expected.height) << c.windowWidth << "x" << c.windowHeight;
  }
}

TEST(SdlLayout, SizesTheWindowForTheScale) {
  int width = 0, height = 0;
  pc::windowSizeFor(320, 200, true, 0, width, height);
  EXPECT_EQ(width, 960);
  EXPECT_EQ(height, 720);
  pc::windowSizeFor(320, 200, false, 2, width, height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 400);
}

}  // namespace
