/*
 * Checks a level against the limits the game needs and returns the first problem found, or nothing
 * when there is none. The checks run in groups: size and header, actors, items, tile lists, then
 * cells. Their order counts, because later groups look up tiles and cells by position and rely on
 * the sizes and bounds tested before. A problem carries the kind of item, an index that points to
 * the culprit, and a message. Actors, hero and exit are placed in cells; books, buckets, letters,
 * animated and front tiles in tiles.
 */
#include <set>
#include <utility>

#include "level_file.h"
#include "platform/joined_text.h"

namespace tools {

namespace {

using Item = LevelProblem::Item;

std::string at(const Spot& spot) {
  return pc::joinedText("(", std::to_string(spot.column), ", ", std::to_string(spot.row), ")");
}

bool inside(const Spot& spot, int columns, int rows) {
  return spot.column >= 0 && spot.column < columns && spot.row >= 0 && spot.row < rows;
}

// The index given is the first item over the limit: with a limit of 8 and 10 items it is 8, the
// ninth.
std::optional<LevelProblem> checkCount(Item item, std::size_t count, int most, const std::string& what) {
  if (static_cast<int>(count) > most) return LevelProblem{item, most, "more than " + std::to_string(most) + " " + what};
  return std::nullopt;
}

// Stops at the first spot outside. The bounds must be in the same unit as the spots; `unit` only
// words the message.
std::optional<LevelProblem> checkInside(Item item, const std::vector<Spot>& spots, int columns, int rows,
                                        const std::string& what, const std::string& unit) {
  for (std::size_t i = 0; i < spots.size(); ++i)
    if (!inside(spots[i], columns, rows))
      return LevelProblem{item, static_cast<int>(i),
                          what + " at " + unit + " " + at(spots[i]) + " is outside the level"};
  return std::nullopt;
}

std::optional<LevelProblem> checkHeader(const LevelFile& level) {
  if (level.width < kMinWidth || level.width > kMaxWidth)
    return LevelProblem{Item::Size, 0,
                        "the level is " + std::to_string(level.width) + " tiles wide; it must be " +
                            std::to_string(kMinWidth) + " to " + std::to_string(kMaxWidth)};
  if (level.height < kMinHeight || level.height > kMaxHeight)
    return LevelProblem{Item::Size, 0,
                        "the level is " + std::to_string(level.height) + " tiles high; it must be " +
                            std::to_string(kMinHeight) + " to " + std::to_string(kMaxHeight)};
  // There are four cells to a tile, so 10 by 5 tiles would need 50 tiles and 200 cells. Without
  // this test the later lookups by column and row could read past the layers.
  if (level.tiles.size() != static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height) ||
      level.cells.size() != 4 * static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height))
    return LevelProblem{Item::Size, 0, "the layers do not match the level's size"};
  if (level.backgroundColour < 0) return LevelProblem{Item::Background, 0, "the background colour is negative"};
  if (level.backPicture < 0 || level.backPicture > 9999)
    return LevelProblem{Item::Sheet, 0, "the tile sheet number must be 0 to 9999"};
  if (level.dropPicture < 0 || level.dropPicture > 9999)
    return LevelProblem{Item::Backdrop, 0, "the backdrop number must be 0 to 9999"};
  // Hero and exit are measured against the cell grid, not the tile grid.
  if (!inside(level.hero, level.cellColumns(), level.cellRows()))
    return LevelProblem{Item::Hero, 0, "the hero's start at cell " + at(level.hero) + " is outside the level"};
  if (!inside(level.exit, level.cellColumns(), level.cellRows()))
    return LevelProblem{Item::Exit, 0, "the exit at cell " + at(level.exit) + " is outside the level"};
  return std::nullopt;
}

std::optional<LevelProblem> checkActors(const LevelFile& level) {
  const int columns = level.cellColumns(), rows = level.cellRows();
  if (auto problem = checkCount(Item::Murkle, level.murkles.size(), kMaxMurkles, "Murkle starts")) return problem;
  // Too few has no culprit in the list, so the index is the place where the next start would go.
  if (level.murkles.size() < static_cast<std::size_t>(kMinMurkles))
    return LevelProblem{Item::Murkle, static_cast<int>(level.murkles.size()),
                        "fewer than " + std::to_string(kMinMurkles) + " Murkle starts"};
  if (auto problem = checkInside(Item::Murkle, level.murkles, columns, rows, "Murkle start", "cell")) return problem;
  if (auto problem = checkCount(Item::Faller, level.fallers.size(), kMaxFallers, "fallers")) return problem;
  for (std::size_t i = 0; i < level.fallers.size(); ++i) {
    const FallerSpot& faller = level.fallers[i];
    const int index = static_cast<int>(i);
    // Only the top is tested against 0 and only the bottom against the last row; together with the
    // order test below, this keeps both within the level.
    if (faller.column < 0 || faller.column >= columns || faller.top < 0 || faller.bottom >= rows)
      return LevelProblem{Item::Faller, index,
                          "faller in column " + std::to_string(faller.column) + " is outside the level"};
    if (faller.top > faller.bottom)
      return LevelProblem{Item::Faller, index, "faller's top row is below its bottom row"};
  }
  return std::nullopt;
}

std::optional<LevelProblem> checkItems(const LevelFile& level) {
  const int columns = level.width, rows = level.height;
  if (auto problem = checkCount(Item::Bucket, level.buckets.size(), kMaxBuckets, "buckets")) return problem;
  if (auto problem = checkCount(Item::Book, level.books.size(), kMaxBooks, "books")) return problem;
  // Books and buckets also share one limit. The last book is the one reported.
  if (level.books.size() + level.buckets.size() > static_cast<std::size_t>(kMaxBooksAndBuckets))
    return LevelProblem{Item::Book, static_cast<int>(level.books.size()) - 1,
                        "books and buckets together are more than " + std::to_string(kMaxBooksAndBuckets)};
  if (auto problem = checkInside(Item::Bucket, level.buckets, columns, rows, "bucket", "tile")) return problem;
  if (auto problem = checkInside(Item::Book, level.books, columns, rows, "book", "tile")) return problem;
  // Copied into a vector because the shared checks take one.
  std::vector<Spot> letters(level.letters.begin(), level.letters.end());
  if (auto problem = checkInside(Item::Letter, letters, columns, rows, "letter spot", "tile")) return problem;
  // A tile holds one item: a second one would take over the first one's cell code.
  std::set<std::pair<int, int>> taken;
  // insert() reports false for a tile already in the set. The set outlives each call, so a clash
  // is found within one list as well as between lists.
  auto claim = [&](Item item, const std::vector<Spot>& spots) -> std::optional<LevelProblem> {
    for (std::size_t i = 0; i < spots.size(); ++i)
      if (!taken.insert({spots[i].column, spots[i].row}).second)
        return LevelProblem{item, static_cast<int>(i),
                            "tile " + at(spots[i]) + " already holds a book, bucket or letter"};
    return std::nullopt;
  };
  // Of two items on one tile the later claim is blamed: a bucket on a book's tile is reported as
  // the bucket, and a letter on either as the letter.
  if (auto problem = claim(Item::Book, level.books)) return problem;
  if (auto problem = claim(Item::Bucket, level.buckets)) return problem;
  return claim(Item::Letter, letters);
}

std::optional<LevelProblem> checkTileLists(const LevelFile& level) {
  if (auto problem = checkCount(Item::Animated, level.animated.size(), kMaxAnimated, "animated tiles")) return problem;
  // Has to come before the loop, which looks up the tile at each spot; the front tiles below
  // follow the same order.
  if (auto problem = checkInside(Item::Animated, level.animated, level.width, level.height, "animated tile", "tile"))
    return problem;
  for (std::size_t i = 0; i < level.animated.size(); ++i) {
    std::uint8_t value = level.tileAt(level.animated[i].column, level.animated[i].row);
    // Its four frames stand side by side on the sheet's row of 20.
    if (value == kNoTile || value % 20 > 16)
      return LevelProblem{Item::Animated, static_cast<int>(i),
                          "animated tile at " + at(level.animated[i]) + " needs a tile with three more to its right"};
  }
  if (auto problem = checkCount(Item::Front, level.front.size(), kMaxFront, "front tiles")) return problem;
  if (auto problem = checkInside(Item::Front, level.front, level.width, level.height, "front tile", "tile"))
    return problem;
  // A front tile marks a tile of the level, so an empty spot has nothing to show.
  for (std::size_t i = 0; i < level.front.size(); ++i)
    if (level.tileAt(level.front[i].column, level.front[i].row) == kNoTile)
      return LevelProblem{Item::Front, static_cast<int>(i), "front tile at " + at(level.front[i]) + " has no tile"};
  return std::nullopt;
}

std::optional<LevelProblem> checkCells(const LevelFile& level) {
  const int columns = level.cellColumns();
  for (std::size_t i = 0; i < level.cells.size(); ++i) {
    const int code = level.cells[i];
    // Cells are stored row by row: with 40 columns, index 45 is column 5 of row 1.
    const Spot cell{static_cast<int>(i) % columns, static_cast<int>(i) / columns};
    if (code > kHighestFileCell)
      return LevelProblem{
          Item::Cell, static_cast<int>(i),
          "cell " + at(cell) + " holds code " + std::to_string(code) + ", above " + std::to_string(kHighestFileCell)};
    // Codes below kFrames place a frame and are counted further down; those from kFrames up to
    // kFrameCodes are refused in a file.
    if (code >= kFrames && code < kFrameCodes)
      return LevelProblem{Item::Cell, static_cast<int>(i),
                          "cell " + at(cell) + " holds code " + std::to_string(code) + ", a frame already revealed"};
  }
  // Counts each frame's places. The code is a valid index, since frameAnchors returns only codes
  // below kFrames.
  std::array<int, kFrames> seen{};
  for (const FrameAnchor& anchor : frameAnchors(level)) {
    if (++seen[anchor.code] > 1)
      return LevelProblem{Item::Frame, anchor.code, "frame " + std::to_string(anchor.code) + " is placed twice"};
    // The picture covers 3 cells each way from its anchor. With 40 columns, column 37 is the last
    // that fits, as 37 + 3 = 40.
    if (anchor.cell.column + 3 > columns || anchor.cell.row + 3 > level.cellRows())
      return LevelProblem{Item::Frame, anchor.code,
                          "frame " + std::to_string(anchor.code) + " at cell " + at(anchor.cell) +
                              " has no room for its 24x24 picture"};
  }
  // Repeats were refused above, so passing this too means that each frame is placed exactly once.
  for (int code = 0; code < kFrames; ++code)
    if (seen[code] == 0)
      return LevelProblem{Item::Frame, code,
                          "frame " + std::to_string(code) + " is missing; a level has frames 0 to 6"};
  return std::nullopt;
}

}  // namespace

// Walks down each column before going on to the next, so anchors come out ordered by column, then
// row. It reads every cell of the grid, so the cell layer must already match the level's size.
std::vector<FrameAnchor> frameAnchors(const LevelFile& level) {
  std::vector<FrameAnchor> anchors;
  for (int column = 0; column < level.cellColumns(); ++column)
    for (int row = 0; row < level.cellRows(); ++row)
      if (level.cellAt(column, row) < kFrames) anchors.push_back({level.cellAt(column, row), {column, row}});
  return anchors;
}

// The header check stays first: the others take the width, height and layer sizes as sound. Only
// one problem is returned at a time, so a level with several needs a new call after each
// correction.
std::optional<LevelProblem> findLevelProblem(const LevelFile& level) {
  if (auto problem = checkHeader(level)) return problem;
  if (auto problem = checkActors(level)) return problem;
  if (auto problem = checkItems(level)) return problem;
  if (auto problem = checkTileLists(level)) return problem;
  return checkCells(level);
}

}  // namespace tools
