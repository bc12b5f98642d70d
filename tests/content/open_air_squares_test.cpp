// The game copies every tile, item and letter whole, as a square, over what
// is behind it: the backdrop, or in a level without one the background
// colour. Where one of them meets the open air, the ground its sprite was
// drawn on shows as a square of that colour over what is behind (a black
// square around a book over the mountains, or on dark blue battlements).
// The sheet's ground may show only where what is behind it is that colour
// wherever the view scrolls; the letters' blank square (the level's
// background colour) the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content_levels.h"
#include "level_file.h"
#include "level_source.h"
#include "picture.h"
#include "picture_source.h"
#include "text_source.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTile = 16, kCell = 8;
constexpr int kWindowLeft = 16, kWindowTop = 32, kWindowRight = 303, kWindowBottom = 183;
constexpr int kViewColumns = 36, kViewRows = 19;  // cells
constexpr int kBookValue = 239, kBucketValue = 238;
constexpr int kLetterValue = 1000;  // a letter spot's blank square, in the background colour

// The colour each sheet draws its sprites on: black, but the dark blue paper
// of the haunted house and the sky's own blue and cyan of lq2's forest and
// desert.
const std::map<std::string, int> kSheetGround = {
    {"lq3/back1", 1}, {"lq3/back2", 0}, {"lq3/back3", 0}, {"lq3/back4", 0}, {"lq3/back5", 0},  {"lq3/back6", 0},
    {"lq3/back7", 0}, {"lq3/back8", 0}, {"lq3/back9", 0}, {"lq2/back2", 0}, {"lq2/back3", 0},  {"lq2/back4", 0},
    {"lq2/back5", 0}, {"lq2/back6", 0}, {"lq2/back7", 9}, {"lq2/back8", 0}, {"lq2/back9", 11},
};

tools::IndexedPicture mainPicture(const std::string& episode, const std::string& stem) {
  const fs::path folder = fs::path(LQ_CONTENT_DIR) / episode / "main";
  for (const char* kind : {".sheet", ".screen", ".png", ".txt"})
    if (fs::exists(folder / (stem + kind))) return tools::loadPicture((folder / (stem + kind)).string());
  ADD_FAILURE() << "no source for " << episode << "/" << stem;
  return tools::IndexedPicture(320, 200);
}

// Every square the level copies over what is behind it, and what is copied.
class DrawnSquares {
 public:
  explicit DrawnSquares(const tools::LevelFile& level)
      : level_(level), values_(level.tiles.begin(), level.tiles.end()) {
    for (const auto* spots : {&level.books, &level.buckets})
      for (const tools::Spot& spot : *spots) pickups_.insert({spot.column, spot.row});
    for (const tools::Spot& letter : level.letters) pickups_.insert({letter.column, letter.row});
    for (const tools::Spot& book : level.books) value(book.column, book.row) = kBookValue;
    for (const tools::Spot& bucket : level.buckets) value(bucket.column, bucket.row) = kBucketValue;
    for (const tools::Spot& letter : level.letters)
      if (value(letter.column, letter.row) == tools::kNoTile) value(letter.column, letter.row) = kLetterValue;
  }
  int at(int column, int row) const { return values_[row * level_.width + column]; }
  // A book, a bucket or a letter spot.
  bool pickup(int column, int row) const { return pickups_.count({column, row}) != 0; }
  // The open air: no square is drawn there.
  bool open(int column, int row) const {
    return column >= 0 && row >= 0 && column < level_.width && row < level_.height && at(column, row) == tools::kNoTile;
  }

 private:
  int& value(int column, int row) { return values_[row * level_.width + column]; }
  const tools::LevelFile& level_;
  std::vector<int> values_;
  std::set<std::pair<int, int>> pickups_;
};

class OpenAirSquares : public testing::TestWithParam<ContentLevel> {};

TEST_P(OpenAirSquares, NoSheetGroundShowsOverWhatIsBehind) {
  const ContentLevel& source = GetParam();
  const tools::LevelFile level = tools::parseLevelSource(source.path, tools::readWholeFile(source.path));
  const std::string sheetName = source.episode + "/back" + std::to_string(level.backPicture);
  ASSERT_TRUE(kSheetGround.count(sheetName)) << sheetName << ": the colour its sprites are drawn on";
  const int sheetGround = kSheetGround.at(sheetName), blank = level.backgroundColour & 15;
  const tools::IndexedPicture sheet = mainPicture(source.episode, "back" + std::to_string(level.backPicture) + ".lq");
  const tools::IndexedPicture backdrop =
      level.dropPicture ? mainPicture(source.episode, "drop" + std::to_string(level.dropPicture) + ".lq")
                        : tools::IndexedPicture(320, 200, static_cast<std::uint8_t>(blank));
  const DrawnSquares squares(level);
  const int lastScrollX = std::max(0, level.cellColumns() - kViewColumns);
  const int lastScrollY = std::max(0, level.cellRows() - kViewRows);

  auto pixel = [&](int square, int x, int y) {
    if (square == kLetterValue) return blank;
    return static_cast<int>(sheet.at(kTile * (square % 20) + x, kTile * (square / 20) + y));
  };
  // True when what is behind level pixel (x, y) is `colour` at every
  // scroll that shows it.
  auto alwaysBehind = [&](int x, int y, int colour) {
    for (int scrollY = 0; scrollY <= lastScrollY; ++scrollY) {
      const int sy = kWindowTop + y - kCell * scrollY;
      if (sy < kWindowTop || sy > kWindowBottom) continue;
      for (int scrollX = 0; scrollX <= lastScrollX; ++scrollX) {
        const int sx = kWindowLeft + x - kCell * scrollX;
        if (sx >= kWindowLeft && sx <= kWindowRight && backdrop.at(sx, sy) != colour) return false;
      }
    }
    return true;
  };

  std::map<std::string, std::vector<std::string>> faults;  // what, where
  for (int row = 0; row < level.height; ++row)
    for (int column = 0; column < level.width; ++column) {
      const int square = squares.at(column, row);
      if (square == tools::kNoTile) continue;
      const int hole = square == kLetterValue ? blank : sheetGround;
      // The edges that meet the open air: left, right, top, bottom.
      const bool facing[4] = {squares.open(column - 1, row), squares.open(column + 1, row),
                              squares.open(column, row - 1), squares.open(column, row + 1)};
      bool seen = false;
      for (int edge = 0; edge < 4 && !seen; ++edge) {
        if (!facing[edge]) continue;
        for (int i = 0; i < kTile && !seen; ++i) {
          const int x = edge == 0 ? 0 : edge == 1 ? kTile - 1 : i;
          const int y = edge == 2 ? 0 : edge == 3 ? kTile - 1 : i;
          if (pixel(square, x, y) == hole && !alwaysBehind(kTile * column + x, kTile * row + y, hole)) seen = true;
        }
      }
      if (!seen) continue;
      const std::string what = square == kBookValue     ? "book"
                               : square == kBucketValue ? "bucket"
                               : square == kLetterValue ? "letter"
                                                        : "tile " + std::to_string(square);
      faults[what].push_back(std::to_string(column) + "," + std::to_string(row));
    }
  std::ostringstream report;
  for (const auto& [what, where] : faults) {
    report << "\n  " << what << " at " << where.size() << " tiles:";
    for (std::size_t i = 0; i < std::min<std::size_t>(where.size(), 6); ++i) report << " " << where[i];
  }
  EXPECT_TRUE(faults.empty()) << source.name << " shows the ground of " << sheetName << " (colour " << sheetGround
                              << ") or the letters' blank square (colour " << blank
                              << ") over what is behind it:" << report.str();
}

INSTANTIATE_TEST_SUITE_P(Episodes, OpenAirSquares, testing::ValuesIn(contentLevels()),
                         [](const testing::TestParamInfo<ContentLevel>& info) { return levelTestName(info.param); });

}  // namespace
