#pragma once
// A whole library on one picture, every member labelled with its name, so a
// person can look over an episode's pictures at once.
#include <cstdint>
#include <string>
#include <vector>

#include "picture.h"

namespace tools {

RgbaPicture contactSheet(const std::vector<std::uint8_t>& library, const std::string& what);

}  // namespace tools
