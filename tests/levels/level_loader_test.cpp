/*
 * Loads levels made by the fixture and compares the program's global tables, grids and display
 * pages with what the level file says. Most tests change a level, write it, call loadLevel and
 * read the globals. The loader reads the file again only when the wanted level is not the loaded
 * one, so tests that rewrite level 0 set loadedLevel to -1 first. Page 2 is checked for the
 * level's picture, page 3 for the tile sheet, page 4 for the word pictures and page 5 for the
 * status frame. Pages are often filled with a marker colour beforehand, so that untouched pixels
 * show.
 */
#include "levels/level_loader.h"

#include <algorithm>

#include "devices/keyboard.h"
#include "kits/graphics/graphics.h"
#include "level_fixture.h"
#include "levels/score.h"
#include "levels/secret_word.h"
#include "levels/title_card.h"
#include "levels/words.h"
#include "platform/inspect.h"
#include "play/game_loop.h"
#include "records/demo_mode.h"
#include "records/game_settings.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "shell/entry.h"

namespace {

// loadLevel returns a value, and stopMessage takes only a function that returns nothing.
void load() { loadLevel(); }

class LoaderTest : public LevelTest {
 protected:
  // Every tile and cell of the level as the file gives it, but for the
  // game's own marks at books, buckets and letter spots.
  void expectLayers(const tools::LevelFile& level) {
    for (int row = 0; row < level.height; ++row)
      for (int column = 0; column < level.width; ++column) {
        if (itemAt(level, column, row)) continue;
        const int value = level.tileAt(column, row);
        // The sheet has 20 squares of 16 pixels in a row: value 45 lies at x 5 * 16 = 80, y 2 * 16
        // = 32. Value 255 means no tile and is held as -32 both ways.
        const int x = value == 255 ? -32 : value % 20 * 16, y = value == 255 ? -32 : value / 20 * 16;
        ASSERT_EQ(tileSheetX(column, row), x) << column << "," << row;
        ASSERT_EQ(tileSheetY(column, row), y) << column << "," << row;
      }
    // An item's code stands only in the upper left of its tile's four cells, the one with even
    // column and row; the other three must still match the file.
    for (int row = 0; row < level.cellRows(); ++row)
      for (int column = 0; column < level.cellColumns(); ++column)
        if (column % 2 != 0 || row % 2 != 0 || !itemAt(level, column / 2, row / 2)) {
          ASSERT_EQ(cellCode(column, row), level.cellAt(column, row)) << column << "," << row;
        }
  }
  static bool itemAt(const tools::LevelFile& level, int column, int row) {
    auto here = [&](const tools::Spot& spot) { return spot.column == column && spot.row == row; };
    return std::any_of(level.books.begin(), level.books.end(), here) ||
           std::any_of(level.buckets.begin(), level.buckets.end(), here) ||
           std::any_of(level.letters.begin(), level.letters.end(), here);
  }
};

TEST_F(LoaderTest, FirstLoadFillsGridsTablesViewAndHero) {
  const tools::LevelFile level = smallLevel();
  levelIndex = 0;
  EXPECT_EQ(loadLevel(), 1);
  expectLayers(level);
  EXPECT_EQ(loadedLevel, 0);
  EXPECT_EQ(levelWidth, 40);
  EXPECT_EQ(levelHeight, 20);
  EXPECT_EQ(exitColumn, 30);
  EXPECT_EQ(exitRow, 15);
  EXPECT_EQ(entryColumn, 1);
  EXPECT_EQ(entryRow, 13);
  EXPECT_EQ(scrollX, 0);
  EXPECT_EQ(scrollY, 0);
  EXPECT_EQ(heroX, 2 * 8 + 16);
  // A load from the file puts the hero 8 pixels below startHeroY: 176 against 168. A re-entry
  // leaves out those 8, as a later test checks.
  EXPECT_EQ(heroY, 17 * 8 + 32 + 8);
  EXPECT_EQ(startHeroY, 17 * 8 + 32);
  ASSERT_EQ(murkleStartCount, 3);
  EXPECT_EQ(MurkleTable[1].startColumn, 20);
  EXPECT_EQ(MurkleTable[1].startRow, 17);
  ASSERT_EQ(fallerCount, 1);
  EXPECT_EQ(FallerTable[0].column, 15);
  // The fixture's faller is {15, 2, 17}, but the loaded top row is 0 and not the 2 in its middle.
  EXPECT_EQ(FallerTable[0].topRow, 0);
  EXPECT_EQ(FallerTable[0].bottomRow, 17);
  EXPECT_EQ(FallerTable[0].row, 0);
  EXPECT_EQ(animatedCount, 1);
  EXPECT_EQ(frontCount, 1);
  EXPECT_EQ(FrontTiles[0].column, 1);
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(FrameAnchors[k].x, 8 * (2 + 5 * k));
    EXPECT_EQ(FrameAnchors[k].y, 16);
  }
  // The tile sheet is on page 3, and without a backdrop page 2 shows the tiles.
  EXPECT_EQ(pagePixel(3, 16 * 5 + 3, 16 * 2 + 3), sheetColour(45));
  // The level's picture starts at (16, 32) on page 2, so this point is inside tile (3, 4), value
  // 83, colour 1 + 83 % 15 = 9.
  EXPECT_EQ(pagePixel(2, 16 + 16 * 3 + 5, 32 + 16 * 4 + 5), sheetColour(83));
  // The words of the file's start, and their pictures on page 4.
  EXPECT_STREQ(WordSlots[0].data(), "cat");
  EXPECT_STREQ(WordSlots[6].data(), "bee");
  // Word pictures stand side by side, 24 pixels wide. The third is "sun", which the fixture draws
  // in colour 3.
  EXPECT_EQ(pagePixel(4, 24 * 2 + 5, 5), 3);
}

TEST_F(LoaderTest, BooksBucketsAndLettersCarryTheGamesCodes) {
  GameSettings.difficulty = 0;
  demoMode = 1;   // secret word 2: "sun", three letters
  firstLoad = 1;  // words are read in a demo only then
  loadLevel();
  EXPECT_EQ(bookCount, 2);
  EXPECT_EQ(bucketCount, 1);
  struct Item {
    int column, row, code, sheetX, sheetY;
  };
  // Books are numbered from 130 and the buckets go on from there, so the bucket's code depends on
  // how many books the level has.
  const Item items[] = {
      {6, 8, 130, 304, 176},  // book 0
      {7, 8, 131, 304, 176},  // book 1
      {5, 8, 132, 288, 176},  // the bucket after the books
  };
  for (const Item& item : items) {
    EXPECT_EQ(cellCode(2 * item.column, 2 * item.row), item.code);
    EXPECT_EQ(tileSheetX(item.column, item.row), item.sheetX);
    EXPECT_EQ(tileSheetY(item.column, item.row), item.sheetY);
  }
  // The squares that lie under them, for when they are taken.
  EXPECT_EQ(BookSpots[1].sheetX, 7 * 16);
  EXPECT_EQ(BookSpots[1].sheetY, 8 * 16);
  EXPECT_EQ(BucketSpots[0].sheetX, 5 * 16);
  EXPECT_EQ(secretWord, 2);
  EXPECT_EQ(secretLength, 3);
  // Only as many spots as the word has letters get a code, from 123 up; the rest become blanks.
  const int letterCodes[] = {123, 124, 125, 32, 32, 32, 32};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(cellCode(2 * LetterSpots[i].column, 2 * LetterSpots[i].row), letterCodes[i]);
  // The strip holds one 16-pixel square for each spot, in order: x 24 is in square 1 and x 72 in
  // square 4. Spot 4 lies at tile (8, 8), value 168, colour 4.
  EXPECT_EQ(pagePixel(2, 16 * 1 + 8, 8), 14);                       // the letter's image in the strip
  EXPECT_EQ(pagePixel(2, 16 * 4 + 8, 8), sheetColour(8 * 20 + 8));  // spot 4: its tile only
}

TEST_F(LoaderTest, MissingLevelFallsBackToLevelZero) {
  tools::LevelFile other = smallLevel();
  other.exit = {12, 3};
  writeLevel(3, other);
  struct Case {
    int requested;
    int loaded;
    int exitColumn;
  };
  // Levels 7 and 25 have no file. The exit column tells which file was really read: 12 for level
  // 3, 30 for level 0.
  for (const Case& c : {Case{3, 3, 12}, Case{7, 0, 30}, Case{25, 0, 30}}) {
    levelIndex = static_cast<int16_t>(c.requested);
    loadedLevel = -1;
    loadLevel();
    EXPECT_EQ(levelIndex, c.loaded) << c.requested;
    EXPECT_EQ(loadedLevel, c.loaded) << c.requested;
    EXPECT_EQ(exitColumn, c.exitColumn) << c.requested;
  }
}

TEST_F(LoaderTest, LevelZeroMissingIsFatal) {
  removeFile("lq3.S0");
  // Neither level 4 nor the level 0 it falls back to has a file now.
  levelIndex = 4;
  EXPECT_EQ(stopMessage(load), "Cannot find one of the program files.  Please re-install from disk.");
}

// A stop leaves the program as it ends, so each case starts afresh.
struct PictureCase {
  // A backdrop of 0 means none. The fixture's library holds only back1.lq and drop1.lq, so each
  // case asks for one picture that is not there.
  int sheet, backdrop;
  const char* name;
};

class MissingPictureTest : public LoaderTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(MissingPictureTest, IsFatalWithItsName) {
  tools::LevelFile level = smallLevel();
  level.backPicture = GetParam().sheet;
  level.dropPicture = GetParam().backdrop;
  writeLevel(0, level);
  EXPECT_EQ(stopMessage(load),
            std::string("Cannot find the library file.  Please re-install program.") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(LevelPictures, MissingPictureTest,
                         ::testing::Values(PictureCase{2, 0, "back2.lq"}, PictureCase{1, 3, "drop3.lq"}));

TEST_F(LoaderTest, LayerRunsStopAtTheirLayerAndCountZeroSetsNothing) {
  const tools::LevelFile base = smallLevel();  // 200 tiles
  struct Case {
    const char* name;
    std::vector<uint8_t> tilePairs;
    int split;  // tiles before it have the first value, the others the second
    int first, second;
  };
  // The first run of 255 begins at tile 100 of 200, so 155 of its tiles are left over. They must
  // be dropped and the cell layer read from the next pair.
  const Case cases[] = {
      {"a run past the tile layer", {100, 4, 255, 9}, 100, 4, 9},
      {"count 0 before and after", {0, 7, 200, 5, 0, 6}, 200, 5, 5},
      {"tile 255 is no tile", {150, 1, 50, 255}, 150, 1, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tools::LevelFile level = base;
    std::fill(level.tiles.begin(), level.tiles.begin() + c.split, c.first);
    std::fill(level.tiles.begin() + c.split, level.tiles.end(), c.second);
    std::vector<uint8_t> layers = c.tilePairs;
    // The cell layer as pairs of one, so that it spans many 222-byte reads.
    const std::vector<uint8_t> cells = singlePairs(base.cells);
    layers.insert(layers.end(), cells.begin(), cells.end());
    writeLevelBytes(0, withLayers(base, layers));
    // With page 2 at 0, a tile that is not drawn leaves a 0 there, a colour the sheet never has.
    gfx::clearPage(0, 2);
    loadedLevel = -1;
    loadLevel();
    expectLayers(level);
    // Page 2 at tile (3, 8): its square, or nothing at all for no tile.
    const int value = level.tileAt(3, 8);
    EXPECT_EQ(pagePixel(2, 16 + 16 * 3 + 5, 32 + 16 * 8 + 5), value == 255 ? 0 : sheetColour(value));
  }
}

TEST_F(LoaderTest, ReEntryPutsTheStartBackWithoutReadingTheFile) {
  // At this difficulty all three Murkles start, so the count at the end does not hang on chance.
  GameSettings.difficulty = 2;
  loadLevel();
  const int firstHeroY = heroY;
  const int32_t offset = wordsOffset;
  // Play changes the level: a frame revealed, a book taken, the view moved.
  const int frameColumn = FrameAnchors[3].x / 8, frameRow = FrameAnchors[3].y / 8;
  // The frame's code goes from 3 to 10, and the reload must bring back 3.
  setCellCode(frameColumn, frameRow, static_cast<uint8_t>(cellCode(frameColumn, frameRow) + 7));
  // Cell (12, 16) belongs to book 0 at tile (6, 8), whose code 130 must come back.
  setCellCode(12, 16, ' ');
  setTileSheet(6, 8, 96, 128);
  MurkleTable[0].column = 33;
  scrollX = 3;
  heroX = 200;
  // With both files gone, a load that tried to read the level would end in a fatal stop.
  removeFile("lq3.S0");
  removeFile("lq3.3");

  loadLevel();
  EXPECT_EQ(cellCode(frameColumn, frameRow), 3);
  EXPECT_EQ(cellCode(12, 16), 130);
  EXPECT_EQ(tileSheetX(6, 8), 304);
  EXPECT_EQ(MurkleTable[0].column, 10);
  EXPECT_EQ(scrollX, 0);
  EXPECT_EQ(heroX, 32);
  EXPECT_EQ(heroY, firstHeroY - 8);
  EXPECT_EQ(wordsOffset, offset);
  EXPECT_EQ(murkleCount, 3);
}

TEST_F(LoaderTest, ViewIsClampedAtTheLevelsEdges) {
  struct Case {
    int column, row;  // the hero's start
    int scrollX, scrollY;
  };
  // 60 x 30 tiles: the view reaches 120 - 37 = 83 across and 60 - 20 = 40 down.
  const Case cases[] = {{2, 3, 0, 0}, {50, 30, 32, 19}, {118, 58, 83, 40}, {101, 31, 83, 20}};
  for (const Case& c : cases) {
    tools::LevelFile level = smallLevel();
    level.width = 60;
    level.height = 30;
    level.tiles.assign(60 * 30, 1);
    level.cells.assign(120 * 60, ' ');
    // The new cell layer is blank, so the seven frames are set again, now with 120 cells to a row.
    for (int k = 0; k < 7; ++k) level.cells[2 * 120 + 2 + 5 * k] = static_cast<uint8_t>(k);
    level.hero = {c.column, c.row};
    writeLevel(0, level);
    loadedLevel = -1;
    loadLevel();
    EXPECT_EQ(scrollX, c.scrollX) << c.column;
    EXPECT_EQ(scrollY, c.scrollY) << c.row;
    EXPECT_EQ(heroX, (c.column - c.scrollX) * 8 + 16);
    EXPECT_EQ(heroY, (c.row - c.scrollY) * 8 + 40);
  }
}

TEST_F(LoaderTest, PageTwoHoldsTheBackdropOrTheBackgroundAndTiles) {
  struct Case {
    int backdrop, background;
    int whereNoTile;  // page 2 at a tile of value 255
    int whereTile;    // and at a tile of value 7
  };
  // With a backdrop neither the background colour nor the tiles appear on page 2, so both points
  // show the backdrop's colour.
  const Case cases[] = {
      {0, 5, 5, sheetColour(7)},
      {0, 16, 9, sheetColour(7)},  // no background colour: page 2 keeps what it held
      {1, 5, kBackdropColour, kBackdropColour},
  };
  for (const Case& c : cases) {
    tools::LevelFile level = smallLevel();
    level.dropPicture = c.backdrop;
    level.backgroundColour = c.background;
    level.tiles[3 * 20 + 4] = 255;
    level.tiles[3 * 20 + 5] = 7;
    writeLevel(0, level);
    // Colour 9 is the marker for the case in which nothing clears the page.
    gfx::clearPage(9, 2);
    loadedLevel = -1;
    loadLevel();
    EXPECT_EQ(pagePixel(2, 16 + 16 * 4 + 5, 32 + 16 * 3 + 5), c.whereNoTile) << c.backdrop << "/" << c.background;
    EXPECT_EQ(pagePixel(2, 16 + 16 * 5 + 5, 32 + 16 * 3 + 5), c.whereTile) << c.backdrop << "/" << c.background;
  }
}

TEST_F(LoaderTest, DifficultySetsTheMurklesAtTheStart) {
  struct Case {
    int difficulty;
    int fewest, most;
  };
  for (const Case& c : {Case{0, 1, 1}, Case{1, 2, 3}, Case{2, 3, 3}}) {
    GameSettings.difficulty = static_cast<int16_t>(c.difficulty);
    // The eight loads draw on from the one sequence that SetUp seeded, so the middle difficulty
    // gets several chances to leave its range.
    for (int seed = 0; seed < 8; ++seed) {
      loadLevel();
      EXPECT_GE(murkleCount, c.fewest);
      EXPECT_LE(murkleCount, c.most);
    }
  }
}

TEST_F(LoaderTest, InspectableStateNamesTheLevel) {
  inspectProgram();
  loadLevel();
  const std::string json = pc::inspectJson();
  // heroY is 17 * 8 + 40 = 176, and wordsOffset is seven words of four bytes.
  for (const char* name : {"\"levelWidth\": 40", "\"levelHeight\": 20", "\"loadedLevel\": 0", "\"heroY\": 176",
                           "\"WordSlots.0\": \"cat\"", "\"bookCount\": 2", "\"wordsOffset\": 28"})
    EXPECT_NE(json.find(name), std::string::npos) << name;
}

}  // namespace

namespace {

TEST_F(LoaderTest, AnimatedTilesPastTheHundredthAreReadAndSkipped) {
  tools::LevelFile level = smallLevel();
  level.animated.clear();
  for (int i = 0; i < 100; ++i) level.animated.push_back({i % 17, i / 17});
  std::vector<uint8_t> bytes = tools::encodeLevelFile(level);
  // 300 more records, more than the scratch buffer holds at once, all
  // outside the level: skipped, not refused.
  const std::size_t count = bookCountOffset(level) + 2 + 4 * level.books.size() + 28;
  // The count is stored low byte first: 400 is 0x190, so 0x90 and then 0x01.
  bytes[count] = 400 & 0xFF;
  bytes[count + 1] = 400 >> 8;
  std::vector<uint8_t> extra;
  for (int i = 0; i < 300; ++i) extra.insert(extra.end(), {99, 0, 99, 0});
  // The extra records go in after the count word and the 100 encoded records of four bytes, so the
  // front tiles' count still follows the whole list.
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(count + 2 + 400), extra.begin(), extra.end());
  writeLevelBytes(0, bytes);
  loadLevel();
  EXPECT_EQ(animatedCount, 100);
  EXPECT_EQ(AnimatedTiles[99].column, 99 % 17);
  EXPECT_EQ(AnimatedTiles[99].row, 99 / 17);
  // The front-tile count is the word after all 400.
  EXPECT_EQ(frontCount, 1);
  EXPECT_EQ(FrontTiles[0].column, 1);
  expectLayers(level);
}

TEST_F(LoaderTest, TitleCardOfTheLevelWaitsOnlyTheFirstTime) {
  struct Case {
    int16_t firstLoad;
    double keyAt;         // seconds; a key cuts the first card short
    double fewest, most;  // seconds the card stays
  };
  installKeyboard();  // keys reach ActionFlags
  // In the first case the key ends the card after a second; in the second the key comes too late
  // and the card runs its full time; in the third the card does not wait at all.
  for (const Case& c : {Case{1, 1.0, 1.0, 1.2}, Case{1, 10.0, 3.1, 3.2}, Case{0, 10.0, 0.0, 0.01}}) {
    levelIndex = 2;
    firstLoad = c.firstLoad;
    const double start = exitSeconds();
    host.pressAt(start + c.keyAt, "Space");
    showTitleCard();
    const double shown = exitSeconds() - start;
    EXPECT_GE(shown, c.fewest) << c.firstLoad << "/" << c.keyAt;
    EXPECT_LE(shown, c.most) << c.firstLoad << "/" << c.keyAt;
    EXPECT_EQ(firstLoad, 0);
    // A key set for the tenth second is still pending here and could cut short a later card.
    host.keys.clear();
    const int page = gfx::shownPage();
    EXPECT_EQ(pagePixel(page, 10, 10), 7);
    EXPECT_EQ(pagePixel(page, 41, 59), 11);  // the card
    EXPECT_EQ(pagePixel(page, 40, 58), 0);   // its outline
  }
}

}  // namespace

namespace {

TEST_F(LoaderTest, ADemoKeepsItsWordsAndFixesTheMurklesKinds) {
  struct Case {
    int16_t demo, firstLoad;
    bool readsWords;
  };
  for (const Case& c : {Case{0, 0, true}, Case{1, 1, true}, Case{1, 0, false}}) {
    // The slots are filled with the last seven fixture words, "ant" to "ram". If "ant" is still in
    // slot 0 after the load, no words were read.
    for (int i = 0; i < 7; ++i)
      std::snprintf(WordSlots[i].data(), WordSlots[i].size(), "%s", kFixtureWords[9 + i].c_str());
    wordsOffset = 0;
    demoMode = c.demo;
    firstLoad = c.firstLoad;
    loadedLevel = -1;
    loadLevel();
    EXPECT_STREQ(WordSlots[0].data(), c.readsWords ? "cat" : "ant") << c.demo << "/" << c.firstLoad;
    EXPECT_EQ(wordsOffset, c.readsWords ? 28 : 0) << c.demo << "/" << c.firstLoad;
    // Kinds are checked in a demo only, where they go by the Murkle's place in the table: 0, 1, 2
    // for the three here.
    for (int i = 0; c.demo && i < murkleStartCount; ++i) EXPECT_EQ(MurkleTable[i].kind, i % 4);
  }
}

}  // namespace

namespace {

TEST_F(LoaderTest, StatusFrameShowsTheScoreAndTheSecretWordButOnHard) {
  struct Case {
    int16_t difficulty;
    int32_t score;
    bool wordShown;
  };
  for (const Case& c : {Case{0, 7, true}, Case{1, 12345, true}, Case{2, 40, false}}) {
    SCOPED_TRACE(c.difficulty);
    GameSettings.difficulty = c.difficulty;
    score = c.score;
    // The marker 9 shows where the status frame drew nothing, which is how the edges of the score
    // are found.
    gfx::clearPage(9, 5);
    loadedLevel = -1;
    loadLevel();
    const int digits = static_cast<int>(std::to_string(c.score).size());
    auto count = [this](int colour, int x1, int y1, int x2, int y2) {
      int n = 0;
      for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += pagePixel(5, x, y) == colour;
      return n;
    };
    // The digits in colour 0 on back colour 3, centred on x 93, and nothing beside them.
    const int left = 93 - 4 * digits, right = 93 + 4 * digits - 1;
    EXPECT_GT(count(0, left, 19, right, 26), 0);
    EXPECT_GT(count(3, left, 19, right, 26), 0);
    EXPECT_EQ(count(9, left, 19, right, 26), 0);
    EXPECT_EQ(pagePixel(5, left - 1, 22), 9);
    EXPECT_EQ(pagePixel(5, right + 1, 22), 9);
    // The bottom line: the saved blank line, then the word in colour 11.
    EXPECT_EQ(secretWordX, 160 - 4 * secretLength);
    EXPECT_EQ(count(9, 0, 184, 319, 199), 0);
    EXPECT_EQ(count(11, secretWordX, 188, secretWordX + 8 * secretLength - 1, 195) > 0, c.wordShown);
    // Equal counts mean that no pixel of the word's colour lies outside its place; on hard both
    // are 0.
    EXPECT_EQ(count(11, 0, 184, 319, 199), count(11, secretWordX, 188, secretWordX + 8 * secretLength - 1, 195));
  }
}

}  // namespace
