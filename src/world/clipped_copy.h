#pragma once
// Copies of pictures between pages that keep to an area of the screen by
// shortening their source rectangle.

struct ScreenArea {
  int x1, y1, x2, y2;  // inclusive corners
};
constexpr ScreenArea kPlayWindowArea{16, 32, 303, 183};
constexpr ScreenArea kScreenArea{0, 0, 319, 199};

// Copies the width x height picture at (sx, sy) of sourcePage to (x, y) of
// targetPage, only the part that falls inside `area`.
void copyClipped(int sx, int sy, int width, int height, int sourcePage, int x, int y, int targetPage,
                 const ScreenArea& area);
