#pragma once
// Builds a resource library file from members, for the content tools and
// the tests.
#include <cstdint>
#include <string>
#include <vector>

namespace gfx {

struct LibraryMember {
  std::string name;  // a DOS 8.3 name, any case
  std::vector<uint8_t> data;
  uint16_t date = 0;  // DOS format
  uint16_t time = 0;
};

// The library's bytes in `out`: header, directory in the members' order,
// then their data. False, with a message in `error`, for a name that does
// not fit 8.3, two members of the same name, more members than the count
// holds or a file too large for its offsets.
bool writeLibrary(const std::vector<LibraryMember>& members, std::vector<uint8_t>& out, std::string& error);

// The 12-byte directory name of an 8.3 name ("font.lq" -> "FONT    .LQ "),
// or empty when it does not fit.
std::string entryName(const std::string& name);

}  // namespace gfx
