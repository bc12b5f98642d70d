#pragma once
// Loading levels as the game does, from files in a directory of the test's
// own: a tile sheet whose square v has colour 1 + v mod 15, a backdrop of
// colour 12, sixteen words with a plain picture each, and levels made with
// the level compiler's encoder.
#include <cstdint>
#include <string>
#include <vector>

#include "level_file.h"
#include "program_fixture.h"

constexpr int kBackdropColour = 12;
constexpr int kSecondPictureColour = 15;

// The colour of tile value v on the sheet.
inline int sheetColour(int value) { return 1 + value % 15; }

struct WordPicture {
  std::string word;
  bool second = false;  // a second picture of its own, in colour 15
};

// 20 x 10 tiles, tile (c, r) of value c + 20r, ground on the bottom tile
// row, frames 0-6 in a row near the top, three Murkles, one faller, one
// bucket, two books, seven letter spots, one animated and one front tile.
tools::LevelFile smallLevel();

// The file's bytes up to its layers (the encoder's own), then `layers`.
std::vector<uint8_t> withLayers(const tools::LevelFile& level, const std::vector<uint8_t>& layers);
// A layer as pairs of count 1.
std::vector<uint8_t> singlePairs(const std::vector<uint8_t>& layer);
// Where the counts of Murkles, fallers and books lie in the level's file.
std::size_t murkleCountOffset();
std::size_t fallerCountOffset(const tools::LevelFile& level);
std::size_t bookCountOffset(const tools::LevelFile& level);

class LevelTest : public ProgramTest {
 protected:
  void SetUp() override;

  void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) const;
  void writeText(const std::string& name, const std::string& text) const;
  void writeLevel(int index, const tools::LevelFile& level) const;
  void writeLevelBytes(int index, const std::vector<uint8_t>& bytes) const;
  void removeFile(const std::string& name) const;
  // The word-picture library, opened again.
  void writeWordPictures(const std::vector<WordPicture>& pictures);

  // Runs the call; "" when it returns, else the fatal message it ended with.
  std::string stopMessage(void (*call)());
  int pagePixel(int page, int x, int y) const;

  std::vector<uint8_t> directoryWindow = std::vector<uint8_t>(10000);
};

// The words the fixture's picture library holds, in the words file's order.
extern const std::vector<std::string> kFixtureWords;
