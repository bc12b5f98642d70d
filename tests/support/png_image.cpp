/*
 * Decodes PNG files into packed RGB bytes through libpng's simplified interface, and describes how
 * two such pictures differ. Sizes are compared first, because the width both share turns a byte
 * offset into x and y.
 */
#include "png_image.h"

#include <png.h>

#include <cstdio>

namespace lqtest {
namespace {

std::string colour(const uint8_t* pixel) {
  // Exactly enough: the hash sign, six hex digits and the closing zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", pixel[0], pixel[1], pixel[2]);
  return text;
}

}  // namespace

bool readPng(const std::filesystem::path& file, RgbImage& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, file.c_str()) == 0) {
    error = file.string() + ": " + png.message;
    png_image_free(&png);
    return false;
  }
  // The format must be set before PNG_IMAGE_SIZE, which depends on it: a 4x3 picture takes 36
  // bytes as RGB.
  png.format = PNG_FORMAT_RGB;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgb.assign(PNG_IMAGE_SIZE(png), 0);
  if (png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) == 0) {
    error = file.string() + ": " + png.message;
    png_image_free(&png);
    return false;
  }
  return true;
}

std::string pixelDifference(const RgbImage& expected, const RgbImage& actual) {
  if (expected.width != actual.width || expected.height != actual.height)
    return "the picture is " + std::to_string(actual.width) + "x" + std::to_string(actual.height) + ", expected " +
           std::to_string(expected.width) + "x" + std::to_string(expected.height);
  long differing = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i + 2 < expected.rgb.size() && i + 2 < actual.rgb.size(); i += 3) {
    if (expected.rgb[i] == actual.rgb[i] && expected.rgb[i + 1] == actual.rgb[i + 1] &&
        expected.rgb[i + 2] == actual.rgb[i + 2])
      continue;
    // Remembers the byte offset of the first differing pixel, while the count goes on to the end.
    if (differing++ == 0) first = i;
  }
  if (differing == 0) return {};
  // With width 4, offset 18 is pixel 6, which lies at (6 % 4, 6 / 4) = (2, 1).
  const auto pixel = static_cast<int>(first / 3);
  return std::to_string(differing) + " of " + std::to_string(expected.width * expected.height) +
         " pixels differ; the first at (" + std::to_string(pixel % expected.width) + ", " +
         std::to_string(pixel / expected.width) + "): expected " + colour(&expected.rgb[first]) + ", got " +
         colour(&actual.rgb[first]);
}

}  // namespace lqtest
