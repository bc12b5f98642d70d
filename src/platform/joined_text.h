#pragma once

#include <string>

namespace pc {

// Strings, views, characters and literals appended in order into one text.
// Building messages this way, instead of "literal" + std::string(...), also
// keeps GCC 12 at -O3 from a false -Wrestrict on the inserting operator+.
template <typename... Parts>
std::string joinedText(const Parts&... parts) {
  std::string text;
  ((text += parts), ...);
  return text;
}

}  // namespace pc
