/*
 * Holds the fixed-size tables of the current level, with a count beside those that may be partly
 * filled. Two resets serve different needs: one empties everything, the other touches only what
 * the actors carry from level to level. For inspection, Murkles and fallers are given field by
 * field, while the spot tables are each packed into one text.
 */
#include "records/level_tables.h"

#include <initializer_list>
#include <string>

#include "platform/inspect.h"

namespace {

// The move timers belong to the table's places, which start 0 to 9 apart.
constexpr std::array<Murkle, kMaxMurkles> murklesAtStart() {
  std::array<Murkle, kMaxMurkles> table{};
  for (int i = 0; i < kMaxMurkles; ++i) table[i].moveTimer = static_cast<int16_t>(i);
  return table;
}

}  // namespace

// constinit has the table built at compile time, so the staggered timers are in place before any
// start-up code runs. The table itself can still be changed.
constinit std::array<Murkle, kMaxMurkles> MurkleTable = murklesAtStart();
int16_t murkleCount = 0;
int16_t murkleStartCount = 0;
std::array<Faller, kMaxFallers> FallerTable;
int16_t fallerCount = 0;
std::array<ItemSpot, kMaxBuckets> BucketSpots;
int16_t bucketCount = 0;
std::array<ItemSpot, kMaxBooks> BookSpots;
int16_t bookCount = 0;
std::array<TileSpot, kLetterSpotCount> LetterSpots;
std::array<TileSpot, kMaxAnimatedTiles> AnimatedTiles;
int16_t animatedCount = 0;
std::array<TileSpot, kMaxFrontTiles> FrontTiles;
int16_t frontCount = 0;
std::array<FrameAnchor, kFrameCount> FrameAnchors;

// Positions, kinds and counts stay as they are, so this can run without emptying a loaded level.
void resetCarriedActors() {
  for (int i = 0; i < kMaxMurkles; ++i) MurkleTable[i].moveTimer = murklesAtStart()[i].moveTimer;
  for (Faller& faller : FallerTable) faller.state = 0;
}

// Each table is assigned in place, so addresses given out for inspection remain good. Fresh
// entries take their struct defaults, such as state -1 for a Murkle and 0 for a faller.
void resetLevelTables() {
  MurkleTable = murklesAtStart();
  FallerTable = {};
  murkleCount = murkleStartCount = 0;
  fallerCount = 0;
  BucketSpots = {};
  bucketCount = 0;
  BookSpots = {};
  bookCount = 0;
  LetterSpots = {};
  AnimatedTiles = {};
  animatedCount = 0;
  FrontTiles = {};
  frontCount = 0;
  FrameAnchors = {};
}

namespace {

struct Field {
  const char* name;
  const int16_t* value;
};

// "Table.index.field" for each field of one entry.
void inspectEntry(const char* table, int index, std::initializer_list<Field> fields) {
  // For table MurkleTable and index 3 this gives "MurkleTable.3.", and the field name is added to
  // it.
  const std::string entry = std::string(table) + "." + std::to_string(index) + ".";
  for (const Field& field : fields) pc::inspectNumber(entry + field.name, field.value);
}

std::string spotText(const ItemSpot& spot) {
  return std::to_string(spot.column) + "," + std::to_string(spot.row) + "," + std::to_string(spot.sheetX) + "," +
         std::to_string(spot.sheetY);
}
std::string spotText(const TileSpot& spot) { return std::to_string(spot.column) + "," + std::to_string(spot.row); }
std::string spotText(const FrameAnchor& anchor) { return std::to_string(anchor.x) + "," + std::to_string(anchor.y); }

// The spots in use, one text: "column,row[,sheetX,sheetY] ..." (a frame's
// anchor "x,y"); long tables would swamp the dump as single numbers.
template <typename Table>
void inspectSpots(const char* name, const Table& table, const int16_t* count) {
  // The table is captured by reference and the count as a pointer, so the text is built from their
  // values when the callable runs. Both must outlive it, as the globals passed below do.
  pc::inspectText(name, [&table, count] {
    // A null count means that the whole table is in use.
    const int used = count ? *count : static_cast<int>(table.size());
    std::string text;
    // The second test stops at the table's end should the count be larger. A count of 0 gives an
    // empty text; tiles (3, 4) and (5, 6) give "3,4 5,6".
    for (int i = 0; i < used && i < static_cast<int>(table.size()); ++i) text += (i ? " " : "") + spotText(table[i]);
    return text;
  });
}

}  // namespace

void inspectLevelTables() {
  // All ten places are listed whatever murkleCount says, so entries past the count may hold old or
  // default values.
  for (int i = 0; i < kMaxMurkles; ++i) {
    const Murkle& m = MurkleTable[i];
    inspectEntry("MurkleTable", i,
                 {{"column", &m.column},
                  {"row", &m.row},
                  {"kind", &m.kind},
                  {"state", &m.state},
                  {"walkStep", &m.walkStep},
                  {"jump", &m.jump},
                  {"moveTimer", &m.moveTimer},
                  {"startColumn", &m.startColumn},
                  {"startRow", &m.startRow}});
  }
  for (int i = 0; i < kMaxFallers; ++i) {
    const Faller& f = FallerTable[i];
    inspectEntry("FallerTable", i,
                 {{"column", &f.column},
                  {"row", &f.row},
                  {"state", &f.state},
                  {"topRow", &f.topRow},
                  {"bottomRow", &f.bottomRow}});
  }
  pc::inspectNumber("murkleCount", &murkleCount);
  pc::inspectNumber("murkleStartCount", &murkleStartCount);
  pc::inspectNumber("fallerCount", &fallerCount);
  pc::inspectNumber("bucketCount", &bucketCount);
  pc::inspectNumber("bookCount", &bookCount);
  pc::inspectNumber("animatedCount", &animatedCount);
  pc::inspectNumber("frontCount", &frontCount);
  inspectSpots("BucketSpots", BucketSpots, &bucketCount);
  inspectSpots("BookSpots", BookSpots, &bookCount);
  // Letter spots and frame anchors have no count, as a level has seven of each.
  inspectSpots("LetterSpots", LetterSpots, nullptr);
  inspectSpots("AnimatedTiles", AnimatedTiles, &animatedCount);
  inspectSpots("FrontTiles", FrontTiles, &frontCount);
  inspectSpots("FrameAnchors", FrameAnchors, nullptr);
}
