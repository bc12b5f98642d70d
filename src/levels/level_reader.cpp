/*
 * Turns a level file's byte stream into the global grids and tables, stopping at the first fault.
 * The header comes first because its width and height bound the later checks; then come the lists,
 * the two run-length layers and a scan of the finished cell grid for picture frames. A list's read
 * also brings in the count word of the list behind it, so the order of the lists is fixed. Tables
 * are filled before their positions are checked, so after a fault the globals hold a mixture and
 * the level must not be started from them.
 */
#include "levels/level_reader.h"

#include <algorithm>

#include "records/hero_state.h"
#include "records/level_grids.h"
#include "records/level_tables.h"
#include "records/resident.h"

namespace {

constexpr int kHeaderSize = 20;
constexpr int kSpotSize = 4;
constexpr int kFallerSize = 6;
constexpr int kCountSize = 2;

// The messages below name these limits.
static_assert(kMinLevelWidth == 19 && kMinLevelHeight == 10 && kMaxLevelWidth == 111 && kMaxLevelHeight == 50);
static_assert(kMaxBooks == 150 && kMaxBooksAndBuckets == 126);

// Low byte first, whatever the machine's own order: bytes 2C 01 give 300. The cast keeps the sign,
// so FF FF gives -1, and counts have to be tested for negative values.
int16_t wordAt(const uint8_t* at) { return static_cast<int16_t>(at[0] | at[1] << 8); }

bool inRange(int value, int limit) { return value >= 0 && value < limit; }

class LevelFileReader {
 public:
  LevelFileReader(LevelBytes& file, uint8_t* scratch, LevelHeader& header)
      : file_(file), scratch_(scratch), header_(header) {}

  LevelFault read() {
    if (!block(kHeaderSize)) return LevelFault::shortFile;
    readHeader();
    // Shifting by the minimum lets inRange accept both ends: width 19 becomes 0 and width 111
    // becomes 92, under a limit of 93.
    if (!inRange(header_.width - kMinLevelWidth, kMaxLevelWidth - kMinLevelWidth + 1) ||
        !inRange(header_.height - kMinLevelHeight, kMaxLevelHeight - kMinLevelHeight + 1))
      return LevelFault::size;
    // A tile is two cells wide and two high, so 19x10 tiles make 38x20 cells. Both values must be
    // set before insideCells is first called.
    columns_ = 2 * header_.width;
    rows_ = 2 * header_.height;
    if (!insideCells(header_.heroColumn, header_.heroRow) || !insideCells(header_.exitColumn, header_.exitRow))
      return LevelFault::outside;
    if (LevelFault fault = readLists(); fault != LevelFault::none) return fault;
    if (!readLayers()) return LevelFault::shortFile;
    // Runs over the whole cell layer by a flat index: with 38 columns, i = 40 is column 2 of row
    // 1. The layer reader stores values unchecked, so this is where codes reserved for marks set
    // in play are refused.
    for (int i = 0; i < 4 * header_.width * header_.height; ++i)
      if (cellCode(i % columns_, i / columns_) > kHighestFileCode) return LevelFault::cellCode;
    return findFrameAnchors() == kFrameCount ? LevelFault::none : LevelFault::frames;
  }

 private:
  // Exactly `count` bytes, at most the scratch buffer's size, into it.
  bool block(int count) { return fill(count) == count; }

  // As many of `count` bytes as the file still has.
  int fill(int count) {
    // One read may give fewer bytes than asked for, so it is repeated until the count is reached.
    // End of file and a read failure both end the loop, and callers see them alike as a short
    // file.
    int got = 0;
    while (got < count) {
      int n = file_.read(scratch_ + got, count - got);
      if (n <= 0) break;
      got += n;
    }
    return got;
  }

  // The order of the pointers is the order of the words in the file; ten words make up the 20
  // bytes of kHeaderSize.
  void readHeader() {
    int16_t* fields[] = {&header_.width,       &header_.height,      &header_.backgroundColour, &header_.backPicture,
                         &header_.dropPicture, &header_.heroColumn,  &header_.heroRow,          &header_.exitColumn,
                         &header_.exitRow,     &header_.murkleStarts};
    for (int i = 0; i < 10; ++i) *fields[i] = wordAt(scratch_ + 2 * i);
  }

  // `count` records of `size` bytes and then `trailing` bytes: in one piece
  // when they fit the scratch buffer, else the records in full pieces and the
  // trailing bytes after them. Each record goes to `take` with its index;
  // `trailing_` points at the trailing bytes afterwards.
  template <typename Take>
  bool readList(int count, int size, int trailing, Take take) {
    // Ten 4-byte records and a count word need 42 bytes and arrive in one piece. With a 1400-byte
    // buffer, 400 such records need 1602, so they come as 350, then 50, then the count word. The
    // pointer given to `take` is good only during that call, as the next piece overwrites it.
    if (count * size + trailing <= kScratchBufferSize) {
      if (!block(count * size + trailing)) return false;
      for (int i = 0; i < count; ++i) take(i, scratch_ + i * size);
      trailing_ = scratch_ + count * size;
      return true;
    }
    // Rounded down to whole records, so that no record is split between two pieces.
    const int perPiece = kScratchBufferSize / size;
    for (int first = 0; first < count; first += perPiece) {
      int records = std::min(count - first, perPiece);
      if (!block(records * size)) return false;
      for (int i = 0; i < records; ++i) take(first + i, scratch_ + i * size);
    }
    trailing_ = scratch_;
    return block(trailing);
  }

  // Each count is tested before its list is read, because most of the callbacks index their tables
  // without a check of their own. A count word must be fetched through trailing_ before the next
  // readList overwrites the buffer.
  LevelFault readLists() {
    const int murkles = header_.murkleStarts;
    // The limit is one past the table size because a full table is allowed; zero is allowed too
    // and reads just the next count.
    if (!inRange(murkles, kMaxMurkles + 1)) return LevelFault::murkles;
    if (!readList(murkles, kSpotSize, kCountSize, [](int i, const uint8_t* at) {
          MurkleTable[i].startColumn = wordAt(at);
          MurkleTable[i].startRow = wordAt(at + 2);
        }))
      return LevelFault::shortFile;
    // Set only once the whole list is in, so a short file leaves the former count standing.
    murkleStartCount = static_cast<int16_t>(murkles);
    for (int i = 0; i < murkles; ++i)
      if (!insideCells(MurkleTable[i].startColumn, MurkleTable[i].startRow)) return LevelFault::outside;

    const int fallers = wordAt(trailing_);
    if (!inRange(fallers, kMaxFallers + 1)) return LevelFault::fallers;
    if (!readList(fallers, kFallerSize, kCountSize, [](int i, const uint8_t* at) {
          FallerTable[i].column = wordAt(at);
          // Kept two rows above the file's value: 10 in the file is stored as 8. The range check
          // below adds the 2 back, so a file row of 0, stored as -2, is accepted.
          FallerTable[i].topRow = static_cast<int16_t>(wordAt(at + 2) - 2);
          FallerTable[i].bottomRow = wordAt(at + 4);
          FallerTable[i].row = FallerTable[i].topRow;
        }))
      return LevelFault::shortFile;
    fallerCount = static_cast<int16_t>(fallers);
    for (int i = 0; i < fallers; ++i) {
      const Faller& faller = FallerTable[i];
      if (!inRange(faller.column, columns_) || !inRange(faller.topRow + 2, rows_) || !inRange(faller.bottomRow, rows_))
        return LevelFault::outside;
    }

    const int buckets = wordAt(trailing_);
    if (!inRange(buckets, kMaxBuckets + 1)) return LevelFault::buckets;
    if (!readList(buckets, kSpotSize, kCountSize, [](int i, const uint8_t* at) {
          BucketSpots[i].column = wordAt(at);
          BucketSpots[i].row = wordAt(at + 2);
        }))
      return LevelFault::shortFile;
    bucketCount = static_cast<int16_t>(buckets);

    const int books = wordAt(trailing_);
    if (!inRange(books, kMaxBooks + 1)) return LevelFault::books;
    // Buckets take the cell codes directly after the books, so the sum needs a limit of its own. A
    // count of 127 to 150 books passes the test above and is refused here even without buckets.
    if (books + buckets > kMaxBooksAndBuckets) return LevelFault::booksAndBuckets;
    // Books and letter spots lie back to back and are read as one list: with 12 books, record 12
    // becomes LetterSpots[0].
    if (!readList(books + kLetterSpotCount, kSpotSize, kCountSize, [books](int i, const uint8_t* at) {
          TileSpot spot{wordAt(at), wordAt(at + 2)};
          if (i < books)
            BookSpots[i].column = spot.column, BookSpots[i].row = spot.row;
          else
            LetterSpots[i - books] = spot;
        }))
      return LevelFault::shortFile;
    bookCount = static_cast<int16_t>(books);
    for (int i = 0; i < buckets; ++i)
      if (!insideTiles(BucketSpots[i].column, BucketSpots[i].row)) return LevelFault::outside;
    for (int i = 0; i < books; ++i)
      if (!insideTiles(BookSpots[i].column, BookSpots[i].row)) return LevelFault::outside;
    for (const TileSpot& spot : LetterSpots)
      if (!insideTiles(spot.column, spot.row)) return LevelFault::outside;

    const int animated = wordAt(trailing_);
    // There is no upper limit here: records beyond the table are still read, since the next count
    // lies behind them, but they are not stored.
    if (animated < 0) return LevelFault::tileLists;
    if (!readList(animated, kSpotSize, kCountSize, [](int i, const uint8_t* at) {
          if (i < kMaxAnimatedTiles) AnimatedTiles[i] = {wordAt(at), wordAt(at + 2)};
        }))
      return LevelFault::shortFile;
    // Cut to what was kept, so the position check below and later users stay inside the table.
    animatedCount = static_cast<int16_t>(std::min(animated, kMaxAnimatedTiles));

    const int front = wordAt(trailing_);
    if (front < 0) return LevelFault::tileLists;
    if (!readList(front, kSpotSize, 0, [](int i, const uint8_t* at) {
          if (i < kMaxFrontTiles) FrontTiles[i] = {wordAt(at), wordAt(at + 2)};
        }))
      return LevelFault::shortFile;
    frontCount = static_cast<int16_t>(std::min(front, kMaxFrontTiles));
    for (int i = 0; i < animatedCount; ++i)
      if (!insideTiles(AnimatedTiles[i].column, AnimatedTiles[i].row)) return LevelFault::outside;
    for (int i = 0; i < frontCount; ++i)
      if (!insideTiles(FrontTiles[i].column, FrontTiles[i].row)) return LevelFault::outside;
    return LevelFault::none;
  }

  // One stream of (count, value) pairs, the tile layer first, then the cell
  // layer. A run stops where its layer ends; the rest of its count is dropped.
  bool readLayers() {
    // A run that fills the tile layer does not spill into the cells: with 2 tiles left, the pair
    // (5, 7) sets both to 7, drops the other 3, and the next pair starts the cell layer. A count
    // of 0 sets nothing.
    const int width = header_.width;
    const int tiles = width * header_.height;
    const int cells = 4 * tiles;
    int tile = 0, cell = 0;
    while (cell < cells) {
      // The piece size is even, so a pair is not split between two reads.
      int got = fill(kLayerPiece);
      if (got < 2) return false;
      for (int pair = 0; pair + 1 < got && cell < cells; pair += 2) {
        int count = scratch_[pair];
        const uint8_t value = scratch_[pair + 1];
        if (tile < tiles) {
          for (; count > 0 && tile < tiles; --count, ++tile) setTileValue(tile % width, tile / width, value);
        } else {
          for (; count > 0 && cell < cells; --count, ++cell) setCellCode(cell % columns_, cell / columns_, value);
        }
      }
      // A piece shorter than asked for means the file has ended, which is a fault only while cells
      // are still to be filled.
      if (got < kLayerPiece && cell < cells) return false;
    }
    return true;
  }

  // Column by column, top to bottom; counts them all but keeps only seven.
  int findFrameAnchors() {
    int found = 0;
    for (int column = 0; column < columns_; ++column)
      for (int row = 0; row < rows_; ++row)
        if (cellCode(column, row) < kFrameCodes) {
          // The guard protects the table while the count goes on, so read() can tell eight frames
          // from seven. Anchors are in pixels, 8 to a cell: cell (5, 3) gives (40, 24).
          if (found < kFrameCount)
            FrameAnchors[found] = {static_cast<int16_t>(8 * column), static_cast<int16_t>(8 * row)};
          ++found;
        }
    return found;
  }

  bool insideCells(int column, int row) const { return inRange(column, columns_) && inRange(row, rows_); }
  bool insideTiles(int column, int row) const { return inRange(column, header_.width) && inRange(row, header_.height); }

  LevelBytes& file_;
  uint8_t* scratch_;
  LevelHeader& header_;
  // Points into the scratch buffer and goes stale with the next block read.
  const uint8_t* trailing_ = nullptr;
  int columns_ = 0, rows_ = 0;
};

}  // namespace

LevelFault readLevelFile(LevelBytes& file, uint8_t* scratch, LevelHeader& header) {
  return LevelFileReader(file, scratch, header).read();
}

const char* levelFaultText(LevelFault fault) {
  switch (fault) {
    case LevelFault::none:
      return "";
    case LevelFault::shortFile:
      return "it ends too soon";
    case LevelFault::size:
      return "size outside 19x10 to 111x50 tiles";
    case LevelFault::murkles:
      return "Murkle count outside 0-10";
    case LevelFault::fallers:
      return "faller count outside 0-10";
    case LevelFault::buckets:
      return "bucket count outside 0-10";
    case LevelFault::books:
      return "book count outside 0-150";
    case LevelFault::booksAndBuckets:
      return "more than 126 books and buckets";
    case LevelFault::tileLists:
      return "negative count of tiles";
    case LevelFault::outside:
      return "a start or spot outside the level";
    case LevelFault::cellCode:
      return "cell code above 122";
    case LevelFault::frames:
      return "not seven picture frames";
  }
  // Reached only by a value that is no named fault. Leaving out a default case lets a compiler
  // warn when a new fault has no text.
  return "";
}
