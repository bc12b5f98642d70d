#pragma once
// The tables a level file fills, at the sizes that limit its counts. The
// loader owns them; Murkles, fallers and items change their current fields
// during play.
#include <array>
#include <cstdint>

constexpr int kMaxMurkles = 10;
constexpr int kMaxFallers = 10;
constexpr int kMaxBuckets = 10;
constexpr int kMaxBooks = 150;
constexpr int kMaxBooksAndBuckets = 126;  // their cell codes are bytes from 130
constexpr int kLetterSpotCount = 7;
constexpr int kMaxAnimatedTiles = 100;
constexpr int kMaxFrontTiles = 100;
constexpr int kFrameCount = 7;

struct Murkle {
  int16_t column = 0, row = 0;  // cells
  int16_t kind = 0;             // 0-3
  int16_t walkStep = 0;
  int16_t state = -1;
  int16_t jump = -1;
  int16_t moveTimer = 0;  // belongs to the table position
  int16_t startColumn = 0, startRow = 0;
};

struct Faller {
  int16_t column = 0;
  int16_t topRow = 0;  // two rows above the file's top row
  int16_t bottomRow = 0;
  int16_t row = 0;    // where it is now
  int16_t state = 0;  // 0 forming, 1 falling, 2 has hit the hero; kept across level loads
};

// A book or bucket: its tile, and the sheet square that lies under it.
struct ItemSpot {
  int16_t column = 0, row = 0;  // tiles
  int16_t sheetX = 0, sheetY = 0;
};

struct TileSpot {
  int16_t column = 0, row = 0;  // tiles
};

// The top-left pixel of a frame's picture, in level pixels.
struct FrameAnchor {
  int16_t x = 0, y = 0;
};

extern std::array<Murkle, kMaxMurkles> MurkleTable;
extern int16_t murkleCount;       // active now
extern int16_t murkleStartCount;  // from the level file
extern std::array<Faller, kMaxFallers> FallerTable;
extern int16_t fallerCount;
extern std::array<ItemSpot, kMaxBuckets> BucketSpots;
extern int16_t bucketCount;
extern std::array<ItemSpot, kMaxBooks> BookSpots;
extern int16_t bookCount;
extern std::array<TileSpot, kLetterSpotCount> LetterSpots;
extern std::array<TileSpot, kMaxAnimatedTiles> AnimatedTiles;
extern int16_t animatedCount;  // those kept, at most 100
extern std::array<TileSpot, kMaxFrontTiles> FrontTiles;
extern int16_t frontCount;
extern std::array<FrameAnchor, kFrameCount> FrameAnchors;

// Program start: empty tables, the move timers 0 to 9.
void resetLevelTables();
// What the Murkles' move timers and the fallers carry from level to level,
// as at program start.
void resetCarriedActors();
void inspectLevelTables();
