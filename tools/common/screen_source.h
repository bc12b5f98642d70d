#pragma once
// A screen drawn from a readable list of shapes, placed pictures and
// lettering (a .screen file): the title, story and menu pictures.
#include <string>
#include <string_view>

#include "picture.h"

namespace tools {

// The fonts that lettering names: sans, bold, serif, serifbold, mono,
// monobold, condensed (DejaVu), found in this folder.
inline constexpr const char* kLetteringFontFolder = "/usr/share/fonts/truetype/dejavu";

// Placed pictures are named relative to the screen's folder.
IndexedPicture parseScreen(const std::string& file, std::string_view text);

}  // namespace tools
