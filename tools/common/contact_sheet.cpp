/*
 * Lays out many pictures on one labelled sheet. contactSheet works in two passes: it first decodes
 * each library member and measures its cell, then knows the sheet's width and can place the cells
 * in rows, size the canvas and draw. levelsSheet needs no such flow, as it uses a fixed grid whose
 * cells are as large as the largest preview.
 */
#include "contact_sheet.h"

#include <algorithm>

#include "canvas.h"
#include "library_file.h"
#include "pcx_picture.h"
#include "source_error.h"

namespace tools {

namespace {

constexpr int kGap = 8, kLabel = 10, kMinWidth = 960;

struct Cell {
  std::string name;
  bool decoded = false;
  DecodedPcx pcx;
  int scale = 1;
  int width = 0, height = 0;  // of the cell, label included
  int x = 0, y = 0;
};

}  // namespace

RgbaPicture contactSheet(const std::vector<std::uint8_t>& library, const std::string& what) {
  std::vector<Cell> cells;
  int widest = 0;
  for (const LibraryEntryInfo& entry : readLibraryDirectory(library, what)) {
    Cell cell;
    cell.name = entry.name;
    try {
      cell.pcx = decodePicturePcx(
          std::vector<std::uint8_t>(library.begin() + entry.offset, library.begin() + entry.offset + entry.length),
          entry.name);
      cell.decoded = true;
    } catch (const ToolError&) {
      cell.pcx.picture = IndexedPicture(24, 24);  // shown as a crossed box
    }
    const IndexedPicture& picture = cell.pcx.picture;
    cell.scale = picture.width <= 48 && picture.height <= 48 ? 2 : 1;  // small pictures twice as large
    // A long name may be wider than its picture; at 8 pixels a character the cell widens so that
    // labels do not run into each other.
    cell.width = std::max(picture.width * cell.scale, 8 * static_cast<int>(cell.name.size()));
    cell.height = picture.height * cell.scale + kLabel;
    widest = std::max(widest, cell.width);
    cells.push_back(cell);
  }
  // Wide enough for the widest cell with a gap on both sides, so the first cell of a row always
  // fits.
  const int width = std::max(kMinWidth, widest + 2 * kGap);
  int x = kGap, y = kGap, rowHeight = 0;
  for (Cell& cell : cells) {
    // On a sheet 960 wide, cells of 300 start at 8, 316 and 624; a fourth at 932 would pass the
    // edge and opens a new row below the tallest cell of this one.
    if (x + cell.width + kGap > width) x = kGap, y += rowHeight + kGap, rowHeight = 0;
    cell.x = x, cell.y = y;
    x += cell.width + kGap;
    rowHeight = std::max(rowHeight, cell.height);
  }
  // The second value leaves room for the "no members" line when there are no cells.
  const int height = std::max(y + rowHeight + kGap, 2 * kGap + kLabel);
  Canvas canvas(width, height, ega(8));
  if (cells.empty()) canvas.text(kGap, kGap, what + ": no members", ega(15));
  for (const Cell& cell : cells) {
    const IndexedPicture& picture = cell.pcx.picture;
    if (cell.decoded) {
      canvas.picture(cell.x, cell.y, picture, cell.pcx.colours, cell.scale);
    } else {
      canvas.outline(cell.x, cell.y, 48, 48, ega(12));
      for (int i = 0; i < 48; ++i)
        canvas.point(cell.x + i, cell.y + i, ega(12)), canvas.point(cell.x + 47 - i, cell.y + i, ega(12));
    }
    canvas.text(cell.x, cell.y + picture.height * cell.scale + 2, cell.name, ega(15));
  }
  return canvas.result();
}

RgbaPicture levelsSheet(const std::vector<NamedPicture>& previews) {
  constexpr int kColumns = 4, kHalf = 2;
  int cellWidth = 0, cellHeight = 0;
  for (const NamedPicture& preview : previews) {
    cellWidth = std::max(cellWidth, preview.picture.width / kHalf);
    cellHeight = std::max(cellHeight, preview.picture.height / kHalf + kLabel);
  }
  // Rounded up: 5 previews in 4 columns take (5 + 3) / 4 = 2 rows.
  const int rows = (static_cast<int>(previews.size()) + kColumns - 1) / kColumns;
  Canvas canvas(kGap + kColumns * (cellWidth + kGap), kGap + std::max(rows, 1) * (cellHeight + kGap), ega(8));
  for (std::size_t i = 0; i < previews.size(); ++i) {
    const int x = kGap + static_cast<int>(i % kColumns) * (cellWidth + kGap);
    const int y = kGap + static_cast<int>(i / kColumns) * (cellHeight + kGap);
    const RgbaPicture& picture = previews[i].picture;
    // Halved by taking every second pixel of every second row, without averaging, so no new
    // colours appear.
    for (int py = 0; py < picture.height / kHalf; ++py)
      for (int px = 0; px < picture.width / kHalf; ++px)
        canvas.point(x + px, y + py, picture.pixels[static_cast<std::size_t>(kHalf * py) * picture.width + kHalf * px]);
    canvas.text(x, y + picture.height / kHalf + 2, previews[i].name, ega(15));
  }
  return canvas.result();
}

}  // namespace tools
