/*
 * Reads and writes RGBA pictures with libpng's simplified API, where one png_image carries the
 * state from call to call. Failures become a ToolError that begins with the path.
 */
#include "png_file.h"

#include <png.h>

#include <cstring>

#include "source_error.h"

namespace tools {

static_assert(sizeof(Rgba) == 4, "libpng reads RGBA straight into the pixels");

RgbaPicture readPng(const std::string& path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str()))
    throw ToolError(path + ": not a PNG file that can be read (" + image.message + ")");
  // Set between the two read calls, this makes libpng convert any kind of PNG to four bytes a
  // pixel.
  image.format = PNG_FORMAT_RGBA;
  // Checked before the pixels are allocated: 8192 x 8192 x 4 bytes is already 256 MiB.
  if (image.width == 0 || image.height == 0 || image.width > 8192 || image.height > 8192) {
    // The finishing call would free the read state, but it is not reached on this path.
    png_image_free(&image);
    throw ToolError(path + ": a PNG picture must be 1 to 8192 pixels a side");
  }
  RgbaPicture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr))
    throw ToolError(path + ": the PNG picture is damaged (" + image.message + ")");
  return picture;
}

void writePng(const std::string& path, const RgbaPicture& picture) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  // A stride of 0 means rows without padding, so the pixels must hold width x height entries.
  if (!png_image_write_to_file(&image, path.c_str(), 0, picture.pixels.data(), 0, nullptr))
    throw ToolError(path + ": cannot be written (" + image.message + ")");
}

}  // namespace tools
