/*
 * Paints a level into one picture, 16 pixels to a tile and 8 to a cell. previewLevel lays down the
 * ground colour, then the tile layer, then the item marks, frames, fallers, Murkles, hero and
 * exit, and what is drawn later goes on top of what came before. With a tile sheet the tiles are
 * copied from it; without one they become coloured outlines, and the cell layer is drawn as well.
 */
#include "level_preview.h"

#include <string>

#include "canvas.h"

namespace tools {

namespace {

constexpr int kTile = 16, kCell = 8;

// The sheet holds 20 tiles to a row: value 239 lies at column 19, row 11, so its pixels start at
// 304, 176. The parts of a tile beyond the sheet's edge are left as the new square had them. The
// sheet must be present, which both callers test first.
void drawTile(Canvas& canvas, int x, int y, int value, const std::optional<IndexedPicture>& sheet) {
  const int sheetX = kTile * (value % 20), sheetY = kTile * (value / 20);
  IndexedPicture square(kTile, kTile);
  for (int row = 0; row < kTile; ++row)
    for (int column = 0; column < kTile; ++column)
      if (sheetX + column < sheet->width && sheetY + row < sheet->height)
        square.at(column, row) = sheet->at(sheetX + column, sheetY + row);
  canvas.picture(x, y, square, kEgaColours);
}

// Without a sheet the cells show what the game tests: solid ground and ladders.
void drawCells(Canvas& canvas, const LevelFile& level) {
  for (int row = 0; row < level.cellRows(); ++row) {
    for (int column = 0; column < level.cellColumns(); ++column) {
      const int code = level.cellAt(column, row);
      const int x = column * kCell, y = row * kCell;
      if (code == kSolidCell) canvas.fill(x, y, kCell, kCell, ega(6));
      // Three upright lines, at 1, 4 and 7 pixels into the cell.
      if (code == kLadderCell)
        for (int i = 1; i < kCell; i += 3) canvas.fill(x + i, y, 1, kCell, ega(14));
    }
  }
}

void label(Canvas& canvas, int x, int y, const std::string& text, Rgba colour) {
  canvas.text(x, y, text, colour, ega(0));
}

}  // namespace

RgbaPicture previewLevel(const LevelFile& level, const std::optional<IndexedPicture>& tileSheet) {
  // Colours from 16 up lie outside the 16 EGA colours and get a dark grey; 16 is what a LevelFile
  // starts with.
  const Rgba ground = level.backgroundColour < 16 ? ega(level.backgroundColour) : Rgba{40, 40, 40, 255};
  Canvas canvas(level.width * kTile, level.height * kTile, ground);
  for (int row = 0; row < level.height; ++row) {
    for (int column = 0; column < level.width; ++column) {
      const int value = level.tileAt(column, row);
      if (value == kNoTile) continue;
      if (tileSheet) {
        drawTile(canvas, column * kTile, row * kTile, value, tileSheet);
      } else {
        // The remainder plus 1 stays within 1 to 15, so no tile is outlined in colour 0.
        canvas.outline(column * kTile, row * kTile, kTile, kTile, ega(1 + value % 15));
      }
    }
  }
  if (!tileSheet) drawCells(canvas, level);
  auto tileSpot = [&](const Spot& spot, int sheetValue, const std::string& text, Rgba colour) {
    if (tileSheet) drawTile(canvas, spot.column * kTile, spot.row * kTile, sheetValue, tileSheet);
    canvas.outline(spot.column * kTile, spot.row * kTile, kTile, kTile, colour);
    label(canvas, spot.column * kTile + 4, spot.row * kTile + 4, text, colour);
  };
  for (const Spot& book : level.books) tileSpot(book, 239, "b", ega(12));
  for (const Spot& bucket : level.buckets) tileSpot(bucket, 238, "u", ega(10));
  for (std::size_t i = 0; i < level.letters.size(); ++i)
    tileSpot(level.letters[i], kNoTile, std::to_string(i + 1), ega(15));
  // Animated and front marks are inset by 1 and 2 pixels, so that they stay visible inside each
  // other and inside an item's outline on the same tile.
  for (const Spot& tile : level.animated)
    canvas.outline(tile.column * kTile + 1, tile.row * kTile + 1, 14, 14, ega(11));
  for (const Spot& tile : level.front) canvas.outline(tile.column * kTile + 2, tile.row * kTile + 2, 12, 12, ega(13));
  for (const FrameAnchor& frame : frameAnchors(level)) {
    const int x = frame.cell.column * kCell, y = frame.cell.row * kCell;
    canvas.outline(x, y, 24, 24, ega(14));
    canvas.outline(x + 1, y + 1, 22, 22, ega(0));
    label(canvas, x + 8, y + 8, std::to_string(frame.code), ega(14));
  }
  for (const FallerSpot& faller : level.fallers) {
    // Top and bottom are both included: rows 4 to 9 give a bar 48 pixels high from y 32.
    canvas.fill(faller.column * kCell + 3, faller.top * kCell, 2, (faller.bottom - faller.top + 1) * kCell, ega(14));
    label(canvas, faller.column * kCell, faller.top * kCell, "F", ega(14));
  }
  for (std::size_t i = 0; i < level.murkles.size(); ++i) {
    const Spot& murkle = level.murkles[i];
    // Drawn 24x24 with its bottom on the row's top edge + 1, as the game draws it.
    canvas.outline(murkle.column * kCell, murkle.row * kCell - 23, 24, 24, ega(4));
    label(canvas, murkle.column * kCell + 4, murkle.row * kCell - 15, "M", ega(12));
  }
  // The hero's feet stand on the bottom edge of his row.
  const int heroX = level.hero.column * kCell, heroY = (level.hero.row + 1) * kCell;
  // The box is measured up from the feet: in row 10 heroY is 88 and the box covers 56 to 87.
  canvas.outline(heroX, heroY - 32, 24, 32, ega(10));
  label(canvas, heroX + 4, heroY - 20, "Z", ega(10));
  canvas.outline(level.exit.column * kCell, level.exit.row * kCell, 32, 40, ega(13));
  label(canvas, level.exit.column * kCell, level.exit.row * kCell + 16, "EXIT", ega(13));
  return canvas.result();
}

}  // namespace tools
