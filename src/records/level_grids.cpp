/*
 * Reads and writes the level's cell and tile grids in resident memory. Cells are single bytes,
 * while a tile's sheet x and y lie in two separate planes of 16-bit entries.
 */
#include "records/level_grids.h"

#include "records/resident.h"

namespace {

// One entry of a TileGrid plane: a signed 16-bit value, little-endian as
// the column's bytes hold it.
int16_t planeEntry(int plane, int column, int row) {
  // An entry takes two bytes, hence 2 * row. Nothing here checks the column or row.
  const uint8_t* at = residentMemory.tilePlanes[plane][column].get() + 2 * row;
  // The cast brings back the sign: bytes E0 FF give 0xFFE0, which is -32, the mark for no tile.
  return static_cast<int16_t>(at[0] | at[1] << 8);
}

void setPlaneEntry(int plane, int column, int row, int16_t value) {
  uint8_t* at = residentMemory.tilePlanes[plane][column].get() + 2 * row;
  at[0] = static_cast<uint8_t>(value & 0xFF);
  at[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

uint8_t cellCode(int column, int row) { return residentMemory.cellColumns[column][row]; }

void setCellCode(int column, int row, uint8_t code) { residentMemory.cellColumns[column][row] = code; }

int16_t tileSheetX(int column, int row) { return planeEntry(0, column, row); }

int16_t tileSheetY(int column, int row) { return planeEntry(1, column, row); }

void setTileSheet(int column, int row, int16_t x, int16_t y) {
  setPlaneEntry(0, column, row, x);
  setPlaneEntry(1, column, row, y);
}

void setTileValue(int column, int row, uint8_t value) {
  // 255 has to be caught first, since the formula would turn it into the ordinary square (240,
  // 192). Value 45 gives x = 5 * 16 = 80 and y = 2 * 16 = 32.
  if (value == kNoTileValue)
    setTileSheet(column, row, kNoTileSheet, kNoTileSheet);
  else
    setTileSheet(column, row, static_cast<int16_t>(value % 20 * 16), static_cast<int16_t>(value / 20 * 16));
}
