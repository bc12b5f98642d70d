#pragma once
// A level drawn whole, for a person to check: its tiles (from the tile
// sheet when one is given), and its markers and frames labelled.
#include <optional>

#include "level_file.h"
#include "picture.h"

namespace tools {

RgbaPicture previewLevel(const LevelFile& level, const std::optional<IndexedPicture>& tileSheet);

}  // namespace tools
