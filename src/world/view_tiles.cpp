#include "world/view_tiles.h"

#include <algorithm>
#include <array>

#include "kits/graphics/graphics.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "records/pages.h"

ViewTiles viewTiles() {
  ViewTiles view;
  view.halfColumn = scrollX & 1;
  view.halfRow = scrollY & 1;
  view.leftColumn = scrollX >> 1;  // rounds down, as the view's cells do
  view.topRow = scrollY >> 1;
  view.cellX = kWindowLeft - 8 * scrollX;
  view.cellY = kWindowTop - 8 * scrollY;
  // Tiles outside the level, or the grids, are never drawn.
  view.firstColumn = std::max(view.leftColumn, 0);
  view.firstRow = std::max(view.topRow, 0);
  view.lastColumn = std::min({view.leftColumn + 17 + view.halfColumn, levelWidth / 2 - 1, kGridTileColumns - 1});
  view.lastRow = std::min({view.topRow + 9, levelHeight / 2 - 1, kGridTileRows - 1});
  return view;
}

namespace {

constexpr int kViewTiles = 19 * 11;  // the most a view shows, with half a tile at either edge

// A tile known to be in view.
void copyTile(const ViewTiles& view, int column, int row, int frame, int page) {
  const int x = tileSheetX(column, row), y = tileSheetY(column, row);
  if (x < 0) return;
  const int from = x + 16 * frame;
  gfx::copyRect(from, y, from + 15, y + 15, page::kTileSheet, view.tileX(column), view.tileY(row), page);
}

}  // namespace

void drawTileFrame(const ViewTiles& view, int column, int row, int frame, int page) {
  if (view.shows(column, row)) copyTile(view, column, row, frame, page);
}

void drawTile(const ViewTiles& view, int column, int row, int page) { drawTileFrame(view, column, row, 0, page); }

void drawTileColumn(const ViewTiles& view, int column, int page) {
  if (column < view.firstColumn || column > view.lastColumn) return;
  for (int row = view.firstRow; row <= view.lastRow; ++row) copyTile(view, column, row, 0, page);
}

void drawTileRow(const ViewTiles& view, int row, int page) {
  if (row < view.firstRow || row > view.lastRow) return;
  for (int column = view.firstColumn; column <= view.lastColumn; ++column) copyTile(view, column, row, 0, page);
}

void drawAllTiles(const ViewTiles& view, int page) {
  // Over a backdrop every tile in view is drawn each frame: in one call.
  std::array<gfx::SquareCopy, kViewTiles> squares;
  int count = 0;
  for (int row = view.firstRow; row <= view.lastRow; ++row)
    for (int column = view.firstColumn; column <= view.lastColumn; ++column) {
      const int x = tileSheetX(column, row);
      if (x < 0 || count == kViewTiles) continue;
      squares[count++] = {static_cast<int16_t>(x), tileSheetY(column, row), static_cast<int16_t>(view.tileX(column)),
                          static_cast<int16_t>(view.tileY(row))};
    }
  gfx::copySquares(squares.data(), count, 3, page);
}
