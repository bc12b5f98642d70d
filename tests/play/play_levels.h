#pragma once
// Small levels for the play's tests, compiled from level source by the level
// compiler: a map of 19 x 10 tiles drawn with
//   '.' empty   '=' solid   'H' ladder   '^' solid top half   'v' solid bottom half
// the frames, letter spots and Murkles on the top row, out of the way.
#include <string>
#include <vector>

#include "level_file.h"

struct PlayLevel {
  std::vector<std::string> map;  // 10 rows of 19 keys
  tools::Spot hero;              // cells: his left edge, his feet on the bottom of this row
  tools::Spot exit{30, 13};      // cells
  std::vector<tools::Spot> books = {};
};

tools::LevelFile compilePlayLevel(const PlayLevel& level);

// Ground along the bottom tile row, nothing else.
std::vector<std::string> flatMap();
