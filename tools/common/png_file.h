/*
 * Reads and writes PNG files as RGBA pixels; an indexed picture goes through toRgba before it is
 * written.
 */
#pragma once
// PNG files through libpng.
#include <string>

#include "picture.h"

namespace tools {

RgbaPicture readPng(const std::string& path);
void writePng(const std::string& path, const RgbaPicture& picture);
inline void writePng(const std::string& path, const IndexedPicture& picture) { writePng(path, toRgba(picture)); }

}  // namespace tools
