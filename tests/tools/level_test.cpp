/*
 * Checks the level tools by sending levels through parsing, encoding, decoding and writing back as
 * source. The tests start from the fixture's small level and change a line, a field or a few
 * bytes. Bad source text must raise a SourceError with the right place and message, and a damaged
 * level file a ToolError with the right message. Round trips compare compiled bytes, so the source
 * that is written back may look different from the source that was read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "level_file.h"
#include "level_source.h"
#include "level_source_fixture.h"
#include "platform/joined_text.h"
#include "source_error.h"
#include "text_source.h"

namespace {

using tools::LevelFile;
using tools_test::joinLines;
using tools_test::smallLevelLines;
using tools_test::smallLevelSource;

// The name given here is the file a SourceError reports, whatever the text came from.
std::vector<std::uint8_t> compile(const std::string& text) {
  return tools::encodeLevelFile(tools::parseLevelSource("small.level", text));
}

TEST(LevelSource, CompilesTheFieldsWhereTheGameReadsThem) {
  std::vector<std::uint8_t> bytes = compile(smallLevelSource());
  // The header is made of signed 16-bit words, low byte first. The index counts words, not bytes:
  // word(9) reads bytes 18 and 19.
  auto word = [&](std::size_t index) {
    return static_cast<std::int16_t>(bytes[2 * index] | (bytes[2 * index + 1] << 8));
  };
  // Header: width, height, background, sheet, backdrop, hero, exit, Murkle count.
  EXPECT_EQ(word(0), 19);
  EXPECT_EQ(word(1), 10);
  // The source says "background none", which is stored as 16.
  EXPECT_EQ(word(2), 16);
  EXPECT_EQ(word(3), 1);
  EXPECT_EQ(word(4), 0);
  EXPECT_EQ(word(5), 2);
  EXPECT_EQ(word(6), 17);
  EXPECT_EQ(word(7), 30);
  EXPECT_EQ(word(8), 15);
  EXPECT_EQ(word(9), 3);
  EXPECT_EQ(word(10), 10);  // first Murkle's column
  // The lists follow one another without gaps, so the length of one moves all later ones: three
  // Murkles of two words fill words 10 to 15, which puts the faller count at 16.
  EXPECT_EQ(word(16), 1);   // faller count after the three Murkles
  EXPECT_EQ(word(17), 15);
  // The single faller takes three words, 17 to 19.
  EXPECT_EQ(word(20), 1);  // bucket count
  EXPECT_EQ(word(23), 2);  // book count
  // Two books end at word 27. The letter spots follow with no count before them, as there must be
  // exactly 7.
  EXPECT_EQ(word(28), 1);  // first letter spot's column
  // Seven letter spots of two words fill words 28 to 41.
  EXPECT_EQ(word(42), 0);  // no animated tiles
  EXPECT_EQ(word(43), 0);  // no front tiles
  // The tile layer starts with the top wall and the next row's left wall: 20 tiles of value 20 in one run.
  EXPECT_EQ(bytes[88], 20);
  EXPECT_EQ(bytes[89], 20);

  LevelFile level = tools::decodeLevelFile(bytes, "small");
  EXPECT_EQ(level.cellAt(0, 0), 's');
  // A tile covers 2 by 2 cells, so cell column 34 belongs to tile column 34 / 2 = 17.
  EXPECT_EQ(level.cellAt(34, 5), 't');  // the ladder column, tile 17
  EXPECT_EQ(level.cellAt(5, 5), ' ');
  EXPECT_EQ(level.cellAt(2, 2), 0);  // frame 0's anchor replaces its tile's cell
  EXPECT_EQ(level.cellAt(26, 2), 6);
  EXPECT_EQ(level.tileAt(0, 1), 20);
  // A tile declared "none" is stored as 255.
  EXPECT_EQ(level.tileAt(1, 1), 255);
}

TEST(LevelSource, TakesItemsOnTilesFromTheMapInRowOrder) {
  std::vector<std::string> lines = smallLevelLines();
  lines[7] = "book 6 8";  // the first book by its line, the second from the map
  // Putting the new declaration inside an existing element adds a line to the text without moving
  // the vector's later indexes, so lines[22] is still map row 8.
  lines[10] += "\ntile b none .... book";
  // Tile column 7 in row 8 is the spot just dropped from the "book" line. The b tile has the same
  // value and cells as the dot it replaces, so the compiled bytes must come out equal.
  lines[22][7] = 'b';  // map row 8, tile column 7
  EXPECT_EQ(compile(joinLines(lines)), compile(smallLevelSource()));
  lines[10] += "\ntile B none .... bucket";
  lines[22][11] = 'B';
  LevelFile level = tools::parseLevelSource("small.level", joinLines(lines));
  // The bucket from the "bucket" line comes first, then the one from the map.
  EXPECT_EQ(level.buckets, (std::vector<tools::Spot>{{5, 8}, {11, 8}}));
}

TEST(LevelSource, RoundTripsThroughTheLevelFile) {
  std::vector<std::uint8_t> first = compile(smallLevelSource());
  std::string again = tools::writeLevelSource(tools::decodeLevelFile(first, "small"));
  EXPECT_EQ(compile(again), first);
}

TEST(LevelSource, RoundTripsOddCellsAndManyTileKinds) {
  // More tile kinds than one character can name, odd cell codes, long runs,
  // and a frame over a tile whose cells are found nowhere else.
  LevelFile level = tools::decodeLevelFile(compile(smallLevelSource()), "small");
  level.width = 111;
  level.height = 50;
  // Both layers must be resized along with the width and height: one entry per tile, four cells
  // per tile.
  level.tiles.assign(111 * 50, 20);
  level.cells.assign(4 * 111 * 50, 's');
  // Gives the first 240 tiles a value of their own each; 239 still fits a byte.
  for (int i = 0; i < 240; ++i) level.tiles[i] = static_cast<std::uint8_t>(i);
  level.cells[5] = 'x';
  level.cells[223] = 40;
  level.tiles[300] = 255;
  // Filling the cells with 's' wiped out the old frame anchors, so all seven are set again. A row
  // has 222 cells: code 0 lands at column 60 of row 10, code 6 at column 66 of row 34.
  for (int code = 0; code < 7; ++code) level.cells[(10 + code * 4) * 222 + 60 + code] = static_cast<std::uint8_t>(code);
  level.animated = {{3, 0}, {4, 0}};
  level.front = {{5, 0}};
  std::vector<std::uint8_t> bytes = tools::encodeLevelFile(level);
  // Checks the binary form by itself first, so that a failure further down points to the source
  // writer or parser.
  ASSERT_EQ(tools::decodeLevelFile(bytes, "big"), level);
  std::string source = tools::writeLevelSource(level);
  EXPECT_EQ(compile(source), bytes);
}

struct BadSource {
  const char* what;
  int line;          // line to replace, or 0 to keep all
  const char* text;  // the replacement
  int expectedLine;
  int expectedColumn;  // 0: not checked
  const char* expectedMessage;
};

// Columns wrap at 19 to stay inside the small level, so beyond 19 spots the same places come up
// again. spots(2, 17) gives " 0 17 1 17".
std::string spots(int count, int row) {
  std::string text;
  for (int i = 0; i < count; ++i) text += pc::joinedText(" ", std::to_string(i % 19), " ", std::to_string(row));
  return text;
}

class LevelSourceRefuses : public testing::TestWithParam<BadSource> {};

TEST_P(LevelSourceRefuses, WithItsPlace) {
  const BadSource& bad = GetParam();
  std::vector<std::string> lines = smallLevelLines();
  // The table counts lines from 1, the vector from 0.
  if (bad.line > 0) lines[bad.line - 1] = bad.text;
  try {
    tools::parseLevelSource("small.level", joinLines(lines));
    FAIL() << bad.what << ": accepted";
  } catch (const tools::SourceError& error) {
    EXPECT_EQ(error.place().file, "small.level");
    EXPECT_EQ(error.place().line, bad.expectedLine) << error.what();
    if (bad.expectedColumn) {
      EXPECT_EQ(error.place().column, bad.expectedColumn) << error.what();
    }
    // A part of the message is enough to match.
    EXPECT_NE(error.message().find(bad.expectedMessage), std::string::npos) << error.what();
  }
}

// The table below keeps c_str() pointers into these strings, so they must stay alive and unchanged
// until the tests have run.
const std::string kElevenMurkles = "murkle" + spots(11, 17);
const std::string kTwoMurkles = "murkle" + spots(2, 17);
const std::string kElevenFallers =
    "faller 1 2 3  2 2 3  3 2 3  4 2 3  5 2 3  6 2 3  7 2 3  8 2 3  9 2 3  10 2 3  11 2 3";
const std::string kElevenBuckets = "bucket" + spots(11, 6);
const std::string kManyBooks = "book" + spots(151, 7);
const std::string kBooksPastBuckets = "book" + spots(126, 7);  // 126 books and the one bucket
const std::string kWide = std::string(112, '=');

INSTANTIATE_TEST_SUITE_P(
    Table, LevelSourceRefuses,
    testing::Values(
        BadSource{"six frames", 10, "frame 0 2 2  1 6 2  2 10 2  3 14 2  4 18 2  5 22 2", 10, 45, "frame 6 is missing"},
        BadSource{"frame code 7", 10, "frame 7 2 2", 10, 7, "a frame code 7 is outside 0 to 6"},
        BadSource{"frame twice", 10, "frame 0 2 2  0 6 2", 10, 14, "frame 0 is placed twice"},
        BadSource{"frame outside", 10, "frame 0 2 2  1 6 2  2 10 2  3 14 2  4 18 2  5 22 2  6 40 2", 10, 0,
                  "frame 6 is outside the level"},
        BadSource{"frame at the edge", 10, "frame 0 2 2  1 6 2  2 10 2  3 14 2  4 18 2  5 22 2  6 36 2", 10, 0,
                  "no room for its 24x24 picture"},
        BadSource{"six letter spots", 9, "letter 1 8  2 8  3 8  4 8  8 8  9 8", 9, 0, "6 letter spots"},
        BadSource{"eight letter spots", 9, "letter 1 8  2 8  3 8  4 8  8 8  9 8  10 8  11 8", 9, 44,
                  "more than 7 letter spots"},
        BadSource{"eleven Murkles", 5, kElevenMurkles.c_str(), 5, 58, "more than 10 Murkle starts"},
        BadSource{"two Murkles", 5, kTwoMurkles.c_str(), 5, 0, "fewer than 3 Murkle starts"},
        BadSource{"eleven fallers", 6, kElevenFallers.c_str(), 6, 0, "more than 10 fallers"},
        BadSource{"eleven buckets", 7, kElevenBuckets.c_str(), 7, 0, "more than 10 buckets"},
        BadSource{"151 books", 8, kManyBooks.c_str(), 8, 0, "more than 150 books"},
        BadSource{"127 books and buckets", 8, kBooksPastBuckets.c_str(), 8, 0, "together are more than 126"},
        BadSource{"two items on a tile", 8, "book 5 8  7 8", 7, 0, "already holds a book, bucket or letter"},
        BadSource{"18 tiles wide", 15, "==================", 14, 1, "18 tiles wide"},
        BadSource{"short row", 16, "=......", 16, 1, "map row is 7 tiles long; the first row is 19"},
        BadSource{"112 tiles wide", 15, kWide.c_str(), 14, 1, "112 tiles wide"},
        BadSource{"9 tiles high", 24, "", 14, 1, "9 tiles high"},
        BadSource{"hero outside", 3, "hero 38 17", 3, 6, "the hero's start at cell (38, 17) is outside the level"},
        BadSource{"exit outside", 4, "exit 3 20", 4, 6, "the exit at cell (3, 20) is outside the level"},
        BadSource{"tile value 255", 12, "tile = 255 ssss", 12, 8, "a tile value 255 is outside 0 to 254"},
        BadSource{"undeclared key", 16, "=......x.........H=", 16, 8, "tile key \"x\" is not declared"},
        BadSource{"unknown setting", 2, "colour 3", 2, 1, "unknown setting \"colour\""},
        BadSource{"frame code as a cell", 11, "tile . none 32,32,32,3", 11, 22, "a cell code 3 is outside 14 to 122"},
        BadSource{"animated off the sheet row", 13, "tile H 19 tttt\nanimated 17 3", 14, 10,
                  "needs a tile with three more to its right"},
        BadSource{"no hero", 3, "", 14, 1, "no \"hero\" start"},
        BadSource{"unknown item", 13, "tile H 40 tttt door", 13, 16, "a tile's item is book, bucket"},
        BadSource{"bad number", 6, "faller 15 two 17", 6, 11, "a top row must be a whole number"}));

TEST(LevelFileReader, RefusesDamagedFiles) {
  std::vector<std::uint8_t> good = compile(smallLevelSource());
  auto refuses = [](std::vector<std::uint8_t> bytes, const std::string& expected) {
    try {
      tools::decodeLevelFile(bytes, "lq3.S0");
      ADD_FAILURE() << "accepted; expected " << expected;
    } catch (const tools::ToolError& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
  };
  // Fifteen bytes end inside the header, in the middle of a word.
  refuses(std::vector<std::uint8_t>(good.begin(), good.begin() + 15), "ends early");
  // Without its last byte the final run has a length but no value.
  refuses(std::vector<std::uint8_t>(good.begin(), good.end() - 1), "ends early");
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  refuses(longer, "1 bytes follow the cell layer");
  std::vector<std::uint8_t> negative = good;
  // Bytes 18 and 19 are word 9, the Murkle count; 0xFFFF read as a signed word is -1.
  negative[18] = 0xFF;
  negative[19] = 0xFF;
  refuses(negative, "byte 18: -1 Murkle starts");
  std::vector<std::uint8_t> wide = good;
  // Just the low byte of the width changes. Its high byte is 0, as the width was 19, so the file
  // now claims 200 tiles.
  wide[0] = 200;
  refuses(wide, "200 by 10 tiles");
}

TEST(LevelFileReader, DropsARunPastTheTileLayerAndSkipsEmptyRuns) {
  LevelFile level = tools::decodeLevelFile(compile(smallLevelSource()), "small");
  std::vector<std::uint8_t> bytes = tools::encodeLevelFile(level);
  // Rewrite the layers by hand: one run of 255 covers the 190 tiles and is cut
  // there, a run of 0 changes nothing, and the cell layer starts afresh.
  bytes.resize(88);
  // Two pairs of run length and value; the level has 19 * 10 = 190 tiles, so 65 of the first 255
  // are dropped.
  bytes.insert(bytes.end(), {255, 20, 0, 99});
  std::vector<std::uint8_t> cells = level.cells;
  // Writes each cell as a run of one, a longer form than the encoder's that must decode to the
  // same layer.
  for (std::size_t i = 0; i < cells.size(); ++i) bytes.insert(bytes.end(), {1, cells[i]});
  LevelFile read = tools::decodeLevelFile(bytes, "runs");
  EXPECT_EQ(read.tiles, std::vector<std::uint8_t>(190, 20));
  EXPECT_EQ(read.cells, level.cells);
}

}  // namespace

namespace {

TEST(LevelSource, EveryContentLevelRoundTrips) {
  int levels = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(LQ_SOURCE_DIR) + "/content")) {
    if (entry.path().extension() != ".level") continue;
    // Names the level file in a failure, since compile() calls every source small.level.
    SCOPED_TRACE(entry.path().string());
    std::vector<std::uint8_t> first = compile(tools::readWholeFile(entry.path().string()));
    EXPECT_EQ(compile(tools::writeLevelSource(tools::decodeLevelFile(first, "level"))), first);
    ++levels;
  }
  // Guards against a wrong folder, where the loop would find nothing and the test would pass.
  EXPECT_GT(levels, 0);
}

}  // namespace
