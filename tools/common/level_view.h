#pragma once
// A level with a backdrop as the player sees it: screen after screen of the
// play window, the backdrop fixed behind it and the tiles, items, letters,
// question marks and the exit copied over it square by square, as the game
// draws them.
#include "level_file.h"
#include "picture.h"

namespace tools {

struct LevelViewPictures {
  IndexedPicture tileSheet;    // page 3
  IndexedPicture backdrop;     // page 2, 320x200
  IndexedPicture staticSheet;  // page 5: the exit and the question mark
  IndexedPicture font;         // the letters, 16x16, nine to a row, on the mask colour 3
};

// The play window is 288x152 at (16,32) of the screen.
inline constexpr int kViewLeft = 16, kViewTop = 32, kViewWidth = 288, kViewHeight = 152;

// The screen at the view's scroll (cells), as a 320x200 picture.
IndexedPicture drawLevelScreen(const LevelFile& level, const LevelViewPictures& pictures, int scrollX, int scrollY);

// Every part of the level once: the play windows at scrolls a window apart,
// row by row, with a gap between them.
RgbaPicture viewLevel(const LevelFile& level, const LevelViewPictures& pictures);

}  // namespace tools
