#pragma once
// The level file the game loads: header, the lists of Murkles, fallers,
// buckets, books, letter spots, animated and front tiles, then the tile and
// cell layers as (count, value) runs.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/level_grids.h"
#include "records/level_tables.h"

namespace tools {

struct Spot {
  int column = 0;
  int row = 0;
  bool operator==(const Spot&) const = default;
};

struct FallerSpot {
  int column = 0;
  int top = 0;     // cells, as the file holds it (the game subtracts 2)
  int bottom = 0;  // cells
  bool operator==(const FallerSpot&) const = default;
};

// Limits of the game's tables and of the grids it allocates, as the game's loader has them.
inline constexpr int kMaxMurkles = ::kMaxMurkles;
inline constexpr int kMinMurkles = 3;  // the most that Medium starts
inline constexpr int kMaxFallers = ::kMaxFallers;
inline constexpr int kMaxBuckets = ::kMaxBuckets;
inline constexpr int kMaxBooks = ::kMaxBooks;
inline constexpr int kMaxBooksAndBuckets = ::kMaxBooksAndBuckets;
inline constexpr int kMaxAnimated = ::kMaxAnimatedTiles;
inline constexpr int kMaxFront = ::kMaxFrontTiles;
inline constexpr int kMinWidth = kMinLevelWidth, kMaxWidth = kMaxLevelWidth;      // tiles
inline constexpr int kMinHeight = kMinLevelHeight, kMaxHeight = kMaxLevelHeight;  // tiles
inline constexpr int kFrames = kFrameCount;
inline constexpr int kLetterSpots = kLetterSpotCount;
inline constexpr std::uint8_t kNoTile = 255;
inline constexpr std::uint8_t kEmptyCell = ' ';
inline constexpr std::uint8_t kSolidCell = 's';
inline constexpr std::uint8_t kLadderCell = 't';
inline constexpr int kHighestFileCell = 122;  // codes above are the game's own marks
inline constexpr int kFrameCodes = 14;        // 0-6 hidden frames, 7-13 revealed ones

struct LevelFile {
  int width = 0;   // tiles
  int height = 0;  // tiles
  int backgroundColour = 16;
  int backPicture = 1;
  int dropPicture = 0;
  Spot hero;                  // cells
  Spot exit;                  // cells
  std::vector<Spot> murkles;  // cells
  std::vector<FallerSpot> fallers;
  std::vector<Spot> buckets;                 // tiles
  std::vector<Spot> books;                   // tiles
  std::array<Spot, kLetterSpots> letters{};  // tiles
  std::vector<Spot> animated;                // tiles
  std::vector<Spot> front;                   // tiles
  std::vector<std::uint8_t> tiles;           // width x height, row by row
  std::vector<std::uint8_t> cells;           // 2 width x 2 height, row by row

  int cellColumns() const { return 2 * width; }
  int cellRows() const { return 2 * height; }
  std::uint8_t tileAt(int column, int row) const { return tiles[row * width + column]; }
  std::uint8_t cellAt(int column, int row) const { return cells[row * cellColumns() + column]; }
  bool operator==(const LevelFile&) const = default;
};

// What a check found wrong, and which item it concerns, so that a source
// compiler can point at the line that made that item.
struct LevelProblem {
  enum class Item {
    Size,
    Background,
    Sheet,
    Backdrop,
    Hero,
    Exit,
    Murkle,
    Faller,
    Bucket,
    Book,
    Letter,
    Frame,
    Animated,
    Front,
    Tile,
    Cell
  };
  Item item;
  int index = 0;  // which one of its kind (for tiles and cells: its place in the layer)
  std::string message;
};

// Every rule the game's loader leaves unchecked; the first one broken, or nothing.
std::optional<LevelProblem> findLevelProblem(const LevelFile& level);

// The frame anchors in the order the game scans them (column by column).
struct FrameAnchor {
  int code = 0;
  Spot cell;
};
std::vector<FrameAnchor> frameAnchors(const LevelFile& level);

// The file's bytes; the level must have passed findLevelProblem.
std::vector<std::uint8_t> encodeLevelFile(const LevelFile& level);

// Reads and checks a level file; a ToolError naming `what` and the fault otherwise.
LevelFile decodeLevelFile(const std::vector<std::uint8_t>& bytes, const std::string& what);

}  // namespace tools
