#pragma once
// Where the level's tiles fall in the play window for the current view.
// The view starts at cell (scrollX, scrollY), so with an odd scroll the first
// tile column or row is half hidden under the border.
#include <cstdint>

// The play window, inclusive corners, and its size in cells.
constexpr int kWindowLeft = 16, kWindowTop = 32, kWindowRight = 303, kWindowBottom = 183;
constexpr int kViewColumns = 36, kViewRows = 19;

struct ViewTiles {
  int leftColumn = 0, topRow = 0;       // the tile at the window's top-left corner
  int halfColumn = 0, halfRow = 0;      // 1 when the scroll is odd on that axis
  int firstColumn = 0, lastColumn = 0;  // tiles in view that the level has
  int firstRow = 0, lastRow = 0;
  int cellX = 0, cellY = 0;  // cell (c, r) lies at (8c + cellX, 8r + cellY)

  int tileX(int column) const { return kWindowLeft + 16 * (column - leftColumn) - 8 * halfColumn; }
  int tileY(int row) const { return kWindowTop + 16 * (row - topRow) - 8 * halfRow; }
  bool shows(int column, int row) const {
    return column >= firstColumn && column <= lastColumn && row >= firstRow && row <= lastRow;
  }
};

// The tiles of the view at scrollX, scrollY, limited to the level's own.
ViewTiles viewTiles();

// Copies the tile's sheet square from page 3 onto `page`; an empty tile
// (no square on the sheet) is left out.
void drawTile(const ViewTiles& view, int column, int row, int page);
// A tile's sheet square taken `frame` squares to the right, as animated tiles are.
void drawTileFrame(const ViewTiles& view, int column, int row, int frame, int page);
void drawTileColumn(const ViewTiles& view, int column, int page);
void drawTileRow(const ViewTiles& view, int row, int page);
void drawAllTiles(const ViewTiles& view, int page);
