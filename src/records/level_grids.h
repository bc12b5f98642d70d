#pragma once
// CellGrid and TileGrid: the two grids every level is read into, allocated
// once at start-up at their largest size and kept column by column. A level
// uses the top-left 2w x 2h cells and w x h tiles; the rest keep what they held.
#include <cstdint>

constexpr int kGridCellColumns = 222;
constexpr int kGridCellRows = 100;
constexpr int kGridTileColumns = 111;
constexpr int kGridTileRows = 50;
// The sizes a level may have, in tiles: the grids hold the largest, the view
// (37 cells wide with its scroll margin, 20 high) needs the smallest.
constexpr int kMinLevelWidth = 19, kMaxLevelWidth = kGridTileColumns;
constexpr int kMinLevelHeight = 10, kMaxLevelHeight = kGridTileRows;

// Cell codes with a fixed meaning.
constexpr uint8_t kFrameCodes = 7;         // 0-6 hidden frames, +7 once revealed
constexpr uint8_t kEmptyCell = 32;         // where an item was taken
constexpr uint8_t kHighestFileCode = 122;  // codes above are the game's own marks
constexpr uint8_t kFirstLetterCell = 123;  // letter spot i: 123 + i
constexpr uint8_t kFirstBookCell = 130;    // book n: 130 + n; the buckets follow the books

// Tile sheet squares: 20 tiles of 16x16 to a row; 255 is no tile at all.
constexpr uint8_t kNoTileValue = 255;
constexpr int16_t kNoTileSheet = -32;
constexpr int16_t kBookSheetX = 304, kBookSheetY = 176;
constexpr int16_t kBucketSheetX = 288, kBucketSheetY = 176;

// Callers stay inside the grid (0 <= column < 222, 0 <= row < 100).
uint8_t cellCode(int column, int row);
void setCellCode(int column, int row, uint8_t code);

// The tile's square on the sheet of page 3; x is negative for no tile.
int16_t tileSheetX(int column, int row);
int16_t tileSheetY(int column, int row);
void setTileSheet(int column, int row, int16_t x, int16_t y);
// A layer value: its square on the sheet, or (-32, -32) for 255.
void setTileValue(int column, int row, uint8_t value);
