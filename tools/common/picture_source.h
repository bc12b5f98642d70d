#pragma once
// A picture from any of its sources: PNG, pixel art, PCX, or a sheet
// composed of those.
#include <filesystem>
#include <string>
#include <string_view>

#include "picture.h"
#include "text_source.h"

namespace tools {

// By the file's extension: .png, .txt (pixel art), .pcx, .sheet, .screen.
IndexedPicture loadPicture(const std::string& path, bool nearest = false);

// The picture a source names by `name`, relative to `folder`; a fault in it
// that has no place of its own is reported at the name.
IndexedPicture loadNamedPicture(const std::filesystem::path& folder, const Word& name);

// A 320x200 page with pictures placed at given rectangles; names are taken
// relative to the sheet's folder.
IndexedPicture parseSheet(const std::string& file, std::string_view text);

}  // namespace tools
