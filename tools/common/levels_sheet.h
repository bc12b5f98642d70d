#pragma once
// An episode's level previews side by side on one picture, in play order and
// labelled, so a person sees the whole journey and its shapes at a glance.
#include <string>
#include <vector>

#include "picture.h"

namespace tools {

struct LabelledPicture {
  std::string label;
  RgbaPicture picture;
};

// Each preview under its label, shrunk by the smallest whole factor that fits
// it in a cell of kLevelCellWidth x kLevelCellHeight; kLevelsPerRow to a row.
inline constexpr int kLevelsPerRow = 4;
inline constexpr int kLevelCellWidth = 448, kLevelCellHeight = 224;
RgbaPicture levelsSheet(const std::vector<LabelledPicture>& levels);

}  // namespace tools
