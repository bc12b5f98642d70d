#pragma once
// Reading a level file: the header, the lists of Murkles, fallers, buckets,
// books with the letter spots, animated and front tiles, then the tile and
// cell layers as (count, value) runs. Everything passes through the
// 1400-byte scratch buffer; a file that would not fit the grids or tables,
// or that ends early, is refused before anything is read or written past them.
#include <cstdint>

#include "records/hero_state.h"

// Where the bytes come from: the level's DOS file in play, memory elsewhere.
class LevelBytes {
 public:
  virtual ~LevelBytes() = default;
  // Up to `count` bytes into `into`: how many were read, 0 at the end, -1 on failure.
  virtual int read(uint8_t* into, int count) = 0;
};

// The file's first ten words.
struct LevelHeader {
  int16_t width = 0, height = 0;  // tiles
  int16_t backgroundColour = 0;
  int16_t backPicture = 0, dropPicture = 0;
  int16_t heroColumn = 0, heroRow = 0;  // cells
  int16_t exitColumn = 0, exitRow = 0;  // cells
  int16_t murkleStarts = 0;
};

enum class LevelFault {
  none,
  shortFile,  // ends before its counts say
  size,       // too small for the view or too large for the grids
  murkles,    // count outside the table
  fallers,
  buckets,
  books,
  booksAndBuckets,  // their cell codes would pass 255
  tileLists,        // a negative count of animated or front tiles
  outside,          // a start, spot or kept tile outside the level
  cellCode,         // above 122: the game's own marks
  frames,           // not exactly seven picture frames
};

constexpr int kLayerPiece = 222;  // layer bytes read at a time: 111 pairs

// Fills `header`, the level tables (Murkle starts, fallers, item and letter
// spots, animated and front tiles, FrameAnchors with their counts), TileGrid
// and CellGrid. `scratch` holds at least 1400 bytes.
LevelFault readLevelFile(LevelBytes& file, uint8_t* scratch, LevelHeader& header);

// What a refusal says behind the file's name.
const char* levelFaultText(LevelFault fault);
