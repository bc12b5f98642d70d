#pragma once
// A PNG picture decoded to RGB, and how two pictures differ pixel by pixel.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lqtest {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // 3 bytes a pixel, row by row
};

// False with libpng's reason when the file is not a readable PNG.
bool readPng(const std::filesystem::path& file, RgbImage& image, std::string& error);

// Empty when both hold the same pixels; otherwise the sizes, or how many
// pixels differ and the first of them (x, y) with both colours.
std::string pixelDifference(const RgbImage& expected, const RgbImage& actual);

}  // namespace lqtest
