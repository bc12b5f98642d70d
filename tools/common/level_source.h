#pragma once
// The readable level source: settings and markers line by line, a legend of
// tiles, then the tile map, one key per tile. See content/README.md.
#include <string>
#include <string_view>

#include "level_file.h"

namespace tools {

// Compiles a source; every fault is a SourceError at its file, line and column.
LevelFile parseLevelSource(const std::string& file, std::string_view text);

// Writes a level back as a source that compiles to the same file.
std::string writeLevelSource(const LevelFile& level);

}  // namespace tools
