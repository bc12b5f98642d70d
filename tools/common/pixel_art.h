#pragma once
// Pictures written by hand as text: a legend of one-character keys and
// their colours, then one row of keys per pixel row.
#include <string>
#include <string_view>

#include "picture.h"

namespace tools {

IndexedPicture parsePixelArt(const std::string& file, std::string_view text);

}  // namespace tools
