// Screenshots compared by their pixels: real PNG files written with libpng,
// decoded again, and told apart by the first differing pixel.
#include "support/png_image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>

#include "support/temp_folder.h"

namespace {

using lqtest::RgbImage;

// Green and blue stay zero, so red 0x10 is reported as #100000.
RgbImage field(int width, int height, uint8_t red) {
  RgbImage image{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width * height * 3), 0)};
  for (std::size_t i = 0; i < image.rgb.size(); i += 3) image.rgb[i] = red;
  return image;
}

// Only zero matters in compression: it sets libpng's fast flag, and other values take the
// defaults. A failed ASSERT_NE leaves this function alone, and the calling test goes on.
void writePng(const std::filesystem::path& file, const RgbImage& image, int compression) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  png.flags = compression == 0 ? PNG_IMAGE_FLAG_FAST : 0;
  ASSERT_NE(png_image_write_to_file(&png, file.c_str(), 0, image.rgb.data(), image.width * 3, nullptr), 0);
}

TEST(PngImage, TheSamePixelsAgreeHoweverTheFilesAreCompressed) {
  lqtest::TempFolder folder;
  RgbImage picture = field(320, 200, 0x55);
  // Blue of the pixel at (9, 7): pixel 7 * 320 + 9 = 2249, byte 6749. One odd pixel would expose
  // shifted rows or swapped channels, which a plain field would hide.
  picture.rgb[3 * (7 * 320 + 9) + 2] = 0xaa;
  writePng(folder / "small.png", picture, 9);
  writePng(folder / "fast.png", picture, 0);
  RgbImage small, fast;
  std::string error;
  ASSERT_TRUE(lqtest::readPng(folder / "small.png", small, error)) << error;
  ASSERT_TRUE(lqtest::readPng(folder / "fast.png", fast, error)) << error;
  // Checked against the source as well, since two files decoded wrongly in the same way would
  // still agree with each other.
  EXPECT_EQ(small.rgb, picture.rgb);
  EXPECT_EQ(lqtest::pixelDifference(small, fast), "");
}

TEST(PngImage, DifferencesAreCountedFromTheFirstPixel) {
  struct Case {
    const char* name;
    RgbImage actual;
    const char* report;
  };
  const RgbImage expected = field(4, 3, 0x10);
  RgbImage onePixel = field(4, 3, 0x10), twoPixels = field(4, 3, 0x10);
  onePixel.rgb[3 * (1 * 4 + 2) + 1] = 0xff;  // (2, 1) gains green
  // Pixel 11 is the last of the twelve, so a count of two shows that the scan reaches the end.
  twoPixels.rgb[3 * 11] = 0x11;              // (3, 2)
  twoPixels.rgb[3 * 0 + 2] = 0x01;           // (0, 0)
  // The 3x4 field holds the same 36 bytes as the expected 4x3 one, so only the size check can tell
  // them apart.
  const Case cases[] = {
      {"one", onePixel, "1 of 12 pixels differ; the first at (2, 1): expected #100000, got #10ff00"},
      {"two", twoPixels, "2 of 12 pixels differ; the first at (0, 0): expected #100000, got #100001"},
      {"size", field(3, 4, 0x10), "the picture is 3x4, expected 4x3"},
  };
  for (const Case& c : cases) EXPECT_EQ(lqtest::pixelDifference(expected, c.actual), c.report) << c.name;
}

TEST(PngImage, AFileThatIsNoPngIsRefused) {
  lqtest::TempFolder folder;
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // readPng opens the file.
  std::ofstream(folder / "text.png") << "not a picture";
  RgbImage image;
  std::string error;
  EXPECT_FALSE(lqtest::readPng(folder / "text.png", image, error));
  // The message starts with the path, then a colon and libpng's reason.
  EXPECT_NE(error.find("text.png: "), std::string::npos) << error;
  EXPECT_FALSE(lqtest::readPng(folder / "missing.png", image, error));
}

}  // namespace
