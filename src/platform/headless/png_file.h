#pragma once
#include <cstdint>
#include <string>

#include "platform/display.h"

namespace pc {

// RGB pixels, 3 bytes each, row by row, as a PNG; false with a reason when
// the file cannot be written.
bool writeRgbPng(const std::string& path, int width, int height, const uint8_t* rgb, std::string& error);
inline bool writePng(const std::string& path, const Screenshot& shot, std::string& error) {
  return writeRgbPng(path, shot.width, shot.height, shot.rgb.data(), error);
}

}  // namespace pc
