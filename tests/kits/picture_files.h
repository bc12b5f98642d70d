#pragma once
// Pictures for the kit's tests: random 16-colour images, files on disk, and
// the Debian netpbm tools as the independent encoder and decoder.
#include <cstdint>
#include <string>
#include <vector>

#include "kits/graphics/display_palette.h"

namespace kittest {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // colour indices
  gfx::PictureColours colours{};
  pc::Rgb rgbAt(int x, int y) const { return colours[pixels[y * width + x]]; }
};

// Random pixels over 16 distinct colours.
Picture randomPicture(int width, int height, unsigned seed);

std::string temporaryDirectory();  // a fresh one per call
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> readBytes(const std::string& path);
void writePpm(const std::string& path, const Picture& picture);

struct RgbImage {
  int width = 0, height = 0;
  std::vector<pc::Rgb> pixels;
};
RgbImage readPpm(const std::string& path);  // binary P6 with maxval 255

// Runs a shell command; true when it exits with 0.
bool run(const std::string& command);

}  // namespace kittest
