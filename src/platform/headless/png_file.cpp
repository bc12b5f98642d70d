/*
 * Writes RGB pixels to a PNG file through libpng's simplified interface.
 */
#include "platform/headless/png_file.h"

#include <png.h>

namespace pc {

bool writeRgbPng(const std::string& path, int width, int height, const uint8_t* rgb, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // The row stride of width * 3 bytes means rows follow each other without padding. Zero means
  // failure.
  if (png_image_write_to_file(&image, path.c_str(), 0, rgb, width * 3, nullptr) == 0) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace pc
