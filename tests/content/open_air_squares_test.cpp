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

// One shipped level with the pictures it is drawn with.
struct DrawnLevel {
  explicit DrawnLevel(const ContentLevel& source)
      : level(tools::parseLevelSource(source.path, tools::readWholeFile(source.path))),
        sheetName(source.episode + "/back" + std::to_string(level.backPicture)),
        blank(level.backgroundColour & 15),
        sheet(mainPicture(source.episode, "back" + std::to_string(level.backPicture) + ".lq")),
        backdrop(level.dropPicture ? mainPicture(source.episode, "drop" + std::to_string(level.dropPicture) + ".lq")
                                   : tools::IndexedPicture(320, 200, static_cast<std::uint8_t>(blank))),
        squares(level) {}
  // A square with a solid cell: part of a floor, a ledge or a block.
  bool solid(int column, int row) const {
    for (int cell = 0; cell < 4; ++cell)
      if (level.cellAt(2 * column + cell % 2, 2 * row + cell / 2) == tools::kSolidCell) return true;
    return false;
  }
  int pixel(int square, int x, int y) const {
    if (square == kLetterValue) return blank;
    return sheet.at(kTile * (square % 20) + x, kTile * (square / 20) + y);
  }
  // Every square with an edge that `meets` (the neighbour's value, or
  // kNoTile) where `shows` is true of one of the edge's pixels: what is
  // drawn there, and at which tiles.
  template <typename Meets, typename Shows>
  std::map<std::string, std::vector<std::string>> faults(Meets meets, Shows shows) const {
    std::map<std::string, std::vector<std::string>> found;
    for (int row = 0; row < level.height; ++row)
      for (int column = 0; column < level.width; ++column) {
        const int square = squares.at(column, row);
        if (square == tools::kNoTile) continue;
        auto neighbour = [&](int c, int r) {
          return c >= 0 && r >= 0 && c < level.width && r < level.height ? squares.at(c, r) : -1;
        };
        // The edges: left, right, top, bottom.
        const int beside[4] = {neighbour(column - 1, row), neighbour(column + 1, row), neighbour(column, row - 1),
                               neighbour(column, row + 1)};
        bool seen = false;
        for (int edge = 0; edge < 4 && !seen; ++edge) {
          if (beside[edge] < 0 || !meets(square, beside[edge])) continue;
          for (int i = 0; i < kTile && !seen; ++i) {
            const int x = edge == 0 ? 0 : edge == 1 ? kTile - 1 : i;
            const int y = edge == 2 ? 0 : edge == 3 ? kTile - 1 : i;
            seen = shows(square, column, row, x, y);
          }
        }
        if (!seen) continue;
        const std::string what = square == kBookValue     ? "book"
                                 : square == kBucketValue ? "bucket"
                                 : square == kLetterValue ? "letter"
                                                          : "tile " + std::to_string(square);
        found[what].push_back(std::to_string(column) + "," + std::to_string(row));
      }
    return found;
  }

  const tools::LevelFile level;
  const std::string sheetName;
  const int blank;  // the letters' blank square, in the background colour
  const tools::IndexedPicture sheet, backdrop;
  const DrawnSquares squares;
};

std::string report(const std::map<std::string, std::vector<std::string>>& faults) {
  std::ostringstream out;
  for (const auto& [what, where] : faults) {
    out << "\n  " << what << " at " << where.size() << " tiles:";
    for (std::size_t i = 0; i < std::min<std::size_t>(where.size(), 6); ++i) out << " " << where[i];
  }
  return out.str();
}

class OpenAirSquares : public testing::TestWithParam<ContentLevel> {};

TEST_P(OpenAirSquares, NoSheetGroundShowsOverWhatIsBehind) {
  const ContentLevel& source = GetParam();
  const DrawnLevel drawn(source);
  ASSERT_TRUE(kSheetGround.count(drawn.sheetName)) << drawn.sheetName << ": the colour its sprites are drawn on";
  const int sheetGround = kSheetGround.at(drawn.sheetName);
  const tools::LevelFile& level = drawn.level;
  const int lastScrollX = std::max(0, level.cellColumns() - kViewColumns);
  const int lastScrollY = std::max(0, level.cellRows() - kViewRows);
  // True when what is behind level pixel (x, y) is `colour` at every
  // scroll that shows it.
  auto alwaysBehind = [&](int x, int y, int colour) {
    for (int scrollY = 0; scrollY <= lastScrollY; ++scrollY) {
      const int sy = kWindowTop + y - kCell * scrollY;
      if (sy < kWindowTop || sy > kWindowBottom) continue;
      for (int scrollX = 0; scrollX <= lastScrollX; ++scrollX) {
        const int sx = kWindowLeft + x - kCell * scrollX;
        if (sx >= kWindowLeft && sx <= kWindowRight && drawn.backdrop.at(sx, sy) != colour) return false;
      }
    }
    return true;
  };
  const auto faults = drawn.faults([](int, int beside) { return beside == tools::kNoTile; },
                                   [&](int square, int column, int row, int x, int y) {
                                     const int hole = square == kLetterValue ? drawn.blank : sheetGround;
                                     return drawn.pixel(square, x, y) == hole &&
                                            !alwaysBehind(kTile * column + x, kTile * row + y, hole);
                                   });
  EXPECT_TRUE(faults.empty()) << source.name << " shows the ground of " << drawn.sheetName << " (colour " << sheetGround
                              << ") or the letters' blank square (colour " << drawn.blank
                              << ") over what is behind it:" << report(faults);
}

// What hangs on the wall (tile 5 of every sheet) has the wall behind it:
// where its edge meets the wall, its sheet's ground may show only where the
// wall has its ground too, so that the wall's stripes, mortar or joints run
// on behind it and no square of ground breaks them.
TEST_P(OpenAirSquares, NoSheetGroundBreaksTheWallBehind) {
  constexpr int kWall = 5;
  const ContentLevel& source = GetParam();
  const DrawnLevel drawn(source);
  ASSERT_TRUE(kSheetGround.count(drawn.sheetName)) << drawn.sheetName << ": the colour its sprites are drawn on";
  const int sheetGround = kSheetGround.at(drawn.sheetName);
  const auto faults = drawn.faults([](int square, int beside) { return beside == kWall && square != kWall; },
                                   [&](int square, int column, int row, int x, int y) {
                                     if (drawn.solid(column, row)) return false;  // a floor or a block: not on the wall
                                     const int hole = square == kLetterValue ? drawn.blank : sheetGround;
                                     return drawn.pixel(square, x, y) == hole && drawn.pixel(kWall, x, y) != hole;
                                   });
  EXPECT_TRUE(faults.empty()) << source.name << " breaks its wall (tile " << kWall << " of " << drawn.sheetName
                              << ") with a square of the sheet's ground (colour " << sheetGround
                              << ") or of the letters' blank square (colour " << drawn.blank << "):" << report(faults);
}

INSTANTIATE_TEST_SUITE_P(Episodes, OpenAirSquares, testing::ValuesIn(contentLevels()),
                         [](const testing::TestParamInfo<ContentLevel>& info) { return levelTestName(info.param); });

}  // namespace
