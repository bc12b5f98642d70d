/*
 * Draws a level into 320x200 indexed screens and joins their play windows into one full-colour
 * picture. viewLevel picks the scroll positions, has drawLevelScreen paint each one, and cuts the
 * window out of it. A screen starts as a copy of the backdrop, and tiles, letters, exit, start
 * marker and frames follow in that order, later ones covering earlier ones. They all pass through
 * copyInWindow, which does the clipping, so the drawing loops run over the whole level at any
 * scroll.
 */
#include "level_view.h"

#include <algorithm>

#include "canvas.h"

namespace tools {

namespace {

constexpr int kTile = 16, kCell = 8, kGap = 4;
constexpr int kViewColumns = kViewWidth / kCell, kViewRows = kViewHeight / kCell;  // 36 x 19 cells
// Sheet squares that stand in for the level's own tile wherever a book or bucket lies.
constexpr int kBookValue = 239, kBucketValue = 238;
constexpr int kMaskColour = 3;
constexpr int kQuestionX = 208, kQuestionY = 40, kPictureSize = 24;
constexpr int kExitX = 16, kExitY = 33, kExitWidth = 32, kExitHeight = 40;

// A square of the source copied whole, cut at the play window's edges.
void copyInWindow(IndexedPicture& screen, const IndexedPicture& source, int sx, int sy, int width, int height, int x,
                  int y) {
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      const int tx = x + column, ty = y + row, fx = sx + column, fy = sy + row;
      // Targets may be negative or far outside after scrolling; the test is made per pixel so that
      // squares on the edge are drawn in part.
      if (tx < kViewLeft || tx >= kViewLeft + kViewWidth || ty < kViewTop || ty >= kViewTop + kViewHeight) continue;
      // Past the source's edge the screen keeps what it had.
      if (fx < 0 || fy < 0 || fx >= source.width || fy >= source.height) continue;
      screen.at(tx, ty) = source.at(fx, fy);
    }
}

// The sheet holds 20 squares to a row: value 239 is column 19, row 11, so its corner is at (304,
// 176). Pixels beyond the sheet stay colour 0.
IndexedPicture sheetSquare(const IndexedPicture& sheet, int value) {
  IndexedPicture square(kTile, kTile);
  for (int row = 0; row < kTile; ++row)
    for (int column = 0; column < kTile; ++column) {
      const int x = kTile * (value % 20) + column, y = kTile * (value / 20) + row;
      if (x < sheet.width && y < sheet.height) square.at(column, row) = sheet.at(x, y);
    }
  return square;
}

// The letter spot's picture: its tile's square, or the blank square in the
// background colour, with letter `letter` (0 = a) over it.
IndexedPicture letterImage(const LevelFile& level, const LevelViewPictures& pictures, const Spot& spot, int letter) {
  // Takes the level's own tile, not the book or bucket square that drawLevelScreen may have put
  // there. A background colour of 16, meaning none, becomes 0 through the mask.
  const int value = level.tileAt(spot.column, spot.row);
  IndexedPicture image = value == kNoTile ? IndexedPicture(kTile, kTile, level.backgroundColour & 15)
                                          : sheetSquare(pictures.tileSheet, value);
  const int gx = kTile * (letter % 9), gy = kTile * (letter / 9);
  for (int row = 0; row < kTile; ++row)
    for (int column = 0; column < kTile; ++column) {
      if (gx + column >= pictures.font.width || gy + row >= pictures.font.height) continue;
      const int colour = pictures.font.at(gx + column, gy + row);
      // Mask pixels are skipped, so the tile shows around the letter.
      if (colour != kMaskColour) image.at(column, row) = static_cast<std::uint8_t>(colour);
    }
  return image;
}

}  // namespace

IndexedPicture drawLevelScreen(const LevelFile& level, const LevelViewPictures& pictures, int scrollX, int scrollY) {
  // The resize pads or cuts the pixel list without rearranging it, so the backdrop must be 320
  // wide for its rows to stay in line.
  IndexedPicture screen = pictures.backdrop;
  screen.width = 320;
  screen.height = 200;
  screen.pixels.resize(320 * 200);
  // The level's corner in screen pixels. At scrollX 36 it is 16 - 288 = -272, which puts tile
  // column 18 at x 16, the window's left edge.
  const int originX = kViewLeft - kCell * scrollX, originY = kViewTop - kCell * scrollY;
  auto tileX = [&](int column) { return originX + kTile * column; };
  auto tileY = [&](int row) { return originY + kTile * row; };

  // A working copy, so items replace tiles without changing the level. Buckets come second and win
  // a shared square; spots must lie inside the map, as the index is not checked.
  std::vector<int> values(level.tiles.begin(), level.tiles.end());
  for (const Spot& book : level.books) values[book.row * level.width + book.column] = kBookValue;
  for (const Spot& bucket : level.buckets) values[bucket.row * level.width + bucket.column] = kBucketValue;
  for (int row = 0; row < level.height; ++row)
    for (int column = 0; column < level.width; ++column) {
      const int value = values[row * level.width + column];
      if (value == kNoTile) continue;
      copyInWindow(screen, pictures.tileSheet, kTile * (value % 20), kTile * (value / 20), kTile, kTile, tileX(column),
                   tileY(row));
    }
  for (int i = 0; i < kLetterSpots; ++i) {
    const IndexedPicture image = letterImage(level, pictures, level.letters[i], i);
    copyInWindow(screen, image, 0, 0, kTile, kTile, tileX(level.letters[i].column), tileY(level.letters[i].row));
  }
  // Takes its place in cells of 8 pixels, unlike the tiles and letters, which count in steps of
  // 16.
  auto exitPicture = [&](const Spot& cell) {
    copyInWindow(screen, pictures.staticSheet, kExitX, kExitY, kExitWidth, kExitHeight, originX + kCell * cell.column,
                 originY + kCell * cell.row);
  };
  exitPicture(level.exit);
  // The picture is 4 by 5 cells, so a hero at cell (10, 20) gets one covering columns 9 to 12 and
  // rows 16 to 20.
  exitPicture({level.hero.column - 1, level.hero.row - 4});  // the level-start marker
  for (const FrameAnchor& frame : frameAnchors(level))
    copyInWindow(screen, pictures.staticSheet, kQuestionX, kQuestionY, kPictureSize, kPictureSize,
                 originX + kCell * frame.cell.column, originY + kCell * frame.cell.row);
  return screen;
}

RgbaPicture viewLevel(const LevelFile& level, const LevelViewPictures& pictures) {
  std::vector<int> xs, ys;
  // The furthest scroll that still fills the window, or 0 when the level is smaller than the
  // window.
  const int lastX = std::max(0, level.cellColumns() - kViewColumns), lastY = std::max(0, level.cellRows() - kViewRows);
  // The last scroll is pulled back to the edge and may overlap the one before: a level 100 cells
  // wide gives 0, 36 and 64. The test comes after the push, so even a small level gets one window.
  for (int x = 0;; x += kViewColumns) {
    xs.push_back(std::min(x, lastX));
    if (x >= lastX) break;
  }
  for (int y = 0;; y += kViewRows) {
    ys.push_back(std::min(y, lastY));
    if (y >= lastY) break;
  }
  const int across = static_cast<int>(xs.size()), down = static_cast<int>(ys.size());
  // Gaps lie only between windows, so one is taken off: two across make 2 * 292 - 4 = 580 pixels.
  Canvas canvas(across * (kViewWidth + kGap) - kGap, down * (kViewHeight + kGap) - kGap, Rgba{40, 40, 40, 255});
  for (int j = 0; j < down; ++j)
    for (int i = 0; i < across; ++i) {
      const IndexedPicture screen = drawLevelScreen(level, pictures, xs[i], ys[j]);
      IndexedPicture window(kViewWidth, kViewHeight);
      for (int y = 0; y < kViewHeight; ++y)
        for (int x = 0; x < kViewWidth; ++x) window.at(x, y) = screen.at(kViewLeft + x, kViewTop + y);
      canvas.picture(i * (kViewWidth + kGap), j * (kViewHeight + kGap), window, kEgaColours);
    }
  return canvas.result();
}

}  // namespace tools
