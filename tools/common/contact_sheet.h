#pragma once
// A whole library on one picture, every member labelled with its name, so a
// person can look over an episode's pictures at once.
#include <cstdint>
#include <string>
#include <vector>

#include "picture.h"

namespace tools {

RgbaPicture contactSheet(const std::vector<std::uint8_t>& library, const std::string& what);

// The previews of an episode's levels side by side, half size, each
// labelled with its name, in the order given.
struct NamedPicture {
  std::string name;
  RgbaPicture picture;
};
RgbaPicture levelsSheet(const std::vector<NamedPicture>& previews);

}  // namespace tools
