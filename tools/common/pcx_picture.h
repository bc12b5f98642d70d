#pragma once
// 16-colour PCX pictures through the graphics kit's codec.
#include <cstdint>
#include <string>
#include <vector>

#include "picture.h"

namespace tools {

// Written with the 16 EGA colours in its header, the game palette.
std::vector<std::uint8_t> encodePicturePcx(const IndexedPicture& picture);

struct DecodedPcx {
  IndexedPicture picture;
  std::array<Rgba, 16> colours;  // as its header holds them
};
DecodedPcx decodePicturePcx(const std::vector<std::uint8_t>& bytes, const std::string& what);

}  // namespace tools
