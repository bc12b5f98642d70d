// The window's picture drawn by the CPU, against the enlargement worked out
// the plain way: every window pixel from the sharp whole-number enlargement,
// sampled at its centre and, between two of its rows, blended linearly.
#include "platform/sdl/sdl_scaler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// Green depends on the row alone, blue on the column alone and red on both, so a pixel taken from
// the wrong place shows. The pixel at 1,1 has red 37 + 101 = 138, green 29 and blue 13.
pc::ArgbPicture stripes(int width, int height) {
  pc::ArgbPicture picture;
  picture.width = width;
  picture.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.pixels.push_back(0xFF000000u | static_cast<uint32_t>((x * 37 + y * 101) % 256) << 16 |
                               static_cast<uint32_t>(y * 29 % 256) << 8 | static_cast<uint32_t>(x * 13 % 256));
  return picture;
}

int channel(uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); }

// The plain way, in floating point.
uint32_t expectedAt(const pc::ArgbPicture& picture, const pc::PictureLayout& layout, int x, int y) {
  // Across, a window pixel takes one whole source column with no blending: at 960 from 320, x = 5
  // gives column 1.
  const int column = static_cast<int>(int64_t{x} * picture.width / layout.width);
  const double enlarged = double(picture.height) * layout.scale;
  // For 200 rows shown as 720 at scale 3 there are 600 enlarged rows. Window row 3 falls at 3.5 *
  // 600 / 720 - 0.5 = 2.42, so it mixes enlarged rows 2 and 3, which are source rows 0 and 1, with
  // 42% of the latter. Row 0 would fall at -0.08, hence the lower limit.
  double at = std::max(0.0, (y + 0.5) * enlarged / layout.height - 0.5);
  // Rows a whole number of times the picture's: each one a copy of its row.
  if (layout.height % picture.height == 0 && layout.height >= picture.height)
    at = std::floor(y * double(picture.height) / layout.height) * layout.scale;
  // Both rows are held to the last enlarged one: window row 719 of 720 falls at 599.08, and there
  // is no row 600 to blend with.
  const int first = std::min(static_cast<int>(at), static_cast<int>(enlarged) - 1);
  const int second = std::min(first + 1, static_cast<int>(enlarged) - 1);
  const uint32_t upper = picture.pixels[(first / layout.scale) * picture.width + column];
  const uint32_t lower = picture.pixels[(second / layout.scale) * picture.width + column];
  const double weight = at - std::floor(at);
  uint32_t pixel = 0xFF000000u;
  for (int shift : {0, 8, 16})
    pixel |= static_cast<uint32_t>(std::lround(channel(upper, shift) * (1 - weight) + channel(lower, shift) * weight))
             << shift;
  return pixel;
}

TEST(PictureScaler, DrawsWhatTheSharpEnlargementStretchedGives) {
  struct Case {
    int sourceWidth, sourceHeight, windowWidth, windowHeight, scale;
    bool aspect;
    const char* what;
  };
  // Heights 600 and 1200 are whole multiples of 200 and take the copying way; the other cases
  // blend. Only the last two leave margins, so only they put the check for stray drawing to work.
  const Case cases[] = {
      {320, 200, 960, 600, 0, false, "3 times, square pixels: a plain copy"},
      {320, 200, 960, 720, 0, true, "3 times at 4:3"},
      {320, 200, 640, 480, 0, true, "2 times at 4:3"},
      {320, 200, 1600, 1200, 0, true, "5 times at 4:3: 6 whole rows to a row"},
      {640, 400, 960, 720, 0, true, "the text screen at 4:3"},
      {320, 200, 200, 100, 0, true, "a window too small for one times"},
  };
  for (const Case& c : cases) {
    const pc::ArgbPicture picture = stripes(c.sourceWidth, c.sourceHeight);
    const pc::PictureLayout layout =
        pc::placePicture(c.windowWidth, c.windowHeight, c.sourceWidth, c.sourceHeight, c.aspect, c.scale);
    // The source pixels all have 0xFF in the top byte, so none of them can be mistaken for this
    // mark.
    const uint32_t untouched = 0x12345678;
    std::vector<uint32_t> window(static_cast<std::size_t>(c.windowWidth) * c.windowHeight, untouched);
    pc::PictureScaler scaler;
    // The second round draws the same picture with the same scaler, so what is compared below
    // comes from a scaler already used once.
    for (int round = 0; round < 2; ++round) scaler.draw(picture, layout, window.data(), c.windowWidth);  // tables kept
    int worst = 0, outside = 0;
    for (int y = 0; y < c.windowHeight; ++y)
      for (int x = 0; x < c.windowWidth; ++x) {
        const uint32_t got = window[static_cast<std::size_t>(y) * c.windowWidth + x];
        const bool inside =
            x >= layout.x && x < layout.x + layout.width && y >= layout.y && y < layout.y + layout.height;
        if (!inside) {
          outside += got != untouched;
          continue;
        }
        // The expected pixel is counted from the picture's corner, not the window's. The top byte
        // is not compared.
        const uint32_t want = expectedAt(picture, layout, x - layout.x, y - layout.y);
        for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(channel(got, shift) - channel(want, shift)));
      }
    EXPECT_LE(worst, 1) << c.what;  // the blend's weights are in 256ths
    EXPECT_EQ(outside, 0) << c.what << ": drawn outside the picture";
  }
}

}  // namespace
