/*
 * Turns a LevelFile into the bytes of a level file and back. Both directions walk the same fixed
 * order: header words, counted lists, the uncounted letter spots, then the tile and cell layers as
 * runs, so a field moved in encodeLevelFile has to move in decodeLevelFile too. The layer lengths
 * are not stored; the decoder works them out from width and height. Encoding checks nothing, while
 * decoding stops with a ToolError on a bad count, a bad size, leftover bytes or a broken level
 * rule.
 */
#include "level_file.h"

#include "le_bytes.h"
#include "source_error.h"

namespace tools {

namespace {

void putSpots(std::vector<std::uint8_t>& out, const std::vector<Spot>& spots) {
  for (const Spot& spot : spots) {
    putWord(out, spot.column);
    putWord(out, spot.row);
  }
}

// Runs of at most 255; a run never reaches into the next layer.
void putRuns(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& layer) {
  // A layer 7, 7, 9 becomes 2, 7, 1, 9, and 300 equal bytes become a run of 255 and one of 45,
  // since a count has one byte. An empty layer writes nothing.
  std::size_t i = 0;
  while (i < layer.size()) {
    std::size_t run = 1;
    while (i + run < layer.size() && run < 255 && layer[i + run] == layer[i]) ++run;
    out.push_back(static_cast<std::uint8_t>(run));
    out.push_back(layer[i]);
    i += run;
  }
}

int readCount(ByteReader& in, int most, const std::string& what, const std::string& file) {
  // Taken before the read, so that the message names the byte where the count begins.
  std::size_t at = in.offset();
  int count = in.signedWord();
  if (count < 0 || count > most)
    throw ToolError(file + ": byte " + std::to_string(at) + ": " + std::to_string(count) + " " + what +
                    "; the game holds 0 to " + std::to_string(most));
  return count;
}

std::vector<Spot> readSpots(ByteReader& in, int count) {
  std::vector<Spot> spots(count);
  for (Spot& spot : spots) {
    spot.column = in.signedWord();
    spot.row = in.signedWord();
  }
  return spots;
}

// The layers are one stream of (count, value) pairs; a run stops where its layer ends.
void readRuns(ByteReader& in, std::vector<std::uint8_t>& layer) {
  // A pair with count 0 adds nothing and the next pair is read. Whatever a count holds beyond the
  // layer's end is dropped, not carried into the next layer.
  std::size_t filled = 0;
  while (filled < layer.size()) {
    std::size_t count = in.byte();
    std::uint8_t value = in.byte();
    for (; count > 0 && filled < layer.size(); --count) layer[filled++] = value;
  }
}

}  // namespace

std::vector<std::uint8_t> encodeLevelFile(const LevelFile& level) {
  std::vector<std::uint8_t> out;
  for (int word :
       {level.width, level.height, level.backgroundColour, level.backPicture, level.dropPicture, level.hero.column,
        level.hero.row, level.exit.column, level.exit.row, static_cast<int>(level.murkles.size())})
    putWord(out, word);
  putSpots(out, level.murkles);
  putWord(out, static_cast<int>(level.fallers.size()));
  for (const FallerSpot& faller : level.fallers) {
    putWord(out, faller.column);
    putWord(out, faller.top);
    putWord(out, faller.bottom);
  }
  putWord(out, static_cast<int>(level.buckets.size()));
  putSpots(out, level.buckets);
  putWord(out, static_cast<int>(level.books.size()));
  putSpots(out, level.books);
  // No count goes before the letters: a level has exactly kLetterSpots of them, and the decoder
  // reads that many.
  putSpots(out, std::vector<Spot>(level.letters.begin(), level.letters.end()));
  putWord(out, static_cast<int>(level.animated.size()));
  putSpots(out, level.animated);
  putWord(out, static_cast<int>(level.front.size()));
  putSpots(out, level.front);
  putRuns(out, level.tiles);
  putRuns(out, level.cells);
  return out;
}

LevelFile decodeLevelFile(const std::vector<std::uint8_t>& bytes, const std::string& what) {
  ByteReader in(bytes, what);
  LevelFile level;
  level.width = in.signedWord();
  level.height = in.signedWord();
  level.backgroundColour = in.signedWord();
  level.backPicture = in.signedWord();
  level.dropPicture = in.signedWord();
  // Braces evaluate their parts from left to right, so column is read before row, as the file has
  // them; ordinary call arguments would not promise that.
  level.hero = {in.signedWord(), in.signedWord()};
  level.exit = {in.signedWord(), in.signedWord()};
  // Counts are checked before anything is sized by them.
  level.murkles = readSpots(in, readCount(in, kMaxMurkles, "Murkle starts", what));
  int fallers = readCount(in, kMaxFallers, "fallers", what);
  for (int i = 0; i < fallers; ++i) {
    FallerSpot faller;
    faller.column = in.signedWord();
    faller.top = in.signedWord();
    faller.bottom = in.signedWord();
    level.fallers.push_back(faller);
  }
  level.buckets = readSpots(in, readCount(in, kMaxBuckets, "buckets", what));
  level.books = readSpots(in, readCount(in, kMaxBooks, "books", what));
  std::vector<Spot> letters = readSpots(in, kLetterSpots);
  std::copy(letters.begin(), letters.end(), level.letters.begin());
  level.animated = readSpots(in, readCount(in, kMaxAnimated, "animated tiles", what));
  level.front = readSpots(in, readCount(in, kMaxFront, "front tiles", what));
  // This has to come before the layers are sized: a negative width cast to std::size_t would ask
  // for a huge buffer.
  if (level.width < kMinWidth || level.width > kMaxWidth || level.height < kMinHeight || level.height > kMaxHeight)
    throw ToolError(what + ": the level is " + std::to_string(level.width) + " by " + std::to_string(level.height) +
                    " tiles; it must be " + std::to_string(kMinWidth) + " to " + std::to_string(kMaxWidth) +
                    " wide and " + std::to_string(kMinHeight) + " to " + std::to_string(kMaxHeight) + " high");
  level.tiles.assign(static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height), kNoTile);
  // Four cells to a tile: 20 by 10 tiles give 200 tile bytes and 800 cell bytes.
  level.cells.assign(4 * static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height), kEmptyCell);
  readRuns(in, level.tiles);
  readRuns(in, level.cells);
  if (in.left() != 0)
    throw ToolError(what + ": " + std::to_string(in.left()) + " bytes follow the cell layer at byte " +
                    std::to_string(in.offset()));
  // Called once both layers are filled; earlier it would judge the placeholders kNoTile and
  // kEmptyCell.
  if (auto problem = findLevelProblem(level)) throw ToolError(what + ": " + problem->message);
  return level;
}

}  // namespace tools
