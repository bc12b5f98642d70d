/*
 * Parses the text form of a level into a LevelFile. parse takes the lines before "map" as
 * settings, which directive stores in level_ while places_ records where the items were written;
 * readMap then cuts the rows below into keys and looks them up in legend_. Frames wait in frames_
 * until the cell layer exists. At the end findLevelProblem judges the whole level, and placeOf
 * turns the item it names back into a line and column. Faults in the text leave as a SourceError.
 */
#include "level_source.h"

#include <algorithm>
#include <map>
#include <optional>

#include "text_source.h"

namespace tools {

namespace {

using Item = LevelProblem::Item;

// Items that stand on a tile may be drawn into the map by a key of their own.
enum class TileMark { None, Book, Bucket, Letter, Animated, Front };

struct TileKind {
  std::uint8_t value = kNoTile;
  std::array<std::uint8_t, 4> cells{};  // top left, top right, bottom left, bottom right
  TileMark mark = TileMark::None;
};

// Where each item came from, to point back at it.
struct Places {
  std::optional<SourcePlace> sheet, backdrop, background, hero, exit;
  // Index i here belongs to item i of the same list in LevelFile, so both have to grow together;
  // placeOf relies on it.
  std::vector<SourcePlace> murkles, fallers, buckets, books, letters, animated, front;
  std::array<std::optional<SourcePlace>, kFrames> frames;
  SourcePlace lastFrame, map;
  int mapFirstLine = 0;
  int keyLength = 1;
};

// The range of a signed 16-bit word, the form in which the file stores these numbers.
constexpr long kWordLow = -32768, kWordHigh = 32767;

// Returns 0 for a letter it does not know; parseCells lets just s, t and . through, so that 0 is
// not stored there.
std::uint8_t cellCode(char c) {
  switch (c) {
    case 's':
      return kSolidCell;
    case 't':
      return kLadderCell;
    case '.':
      return kEmptyCell;
    default:
      return 0;
  }
}

// Takes either four letters, as in "s.t.", or four numbers parted by commas; both fill top left,
// top right, bottom left, bottom right.
std::array<std::uint8_t, 4> parseCells(const Word& word) {
  std::array<std::uint8_t, 4> cells{};
  if (word.text.size() == 4 && word.text.find_first_not_of("st.") == std::string::npos) {
    for (int i = 0; i < 4; ++i) cells[i] = cellCode(word.text[i]);
    return cells;
  }
  // Any other codes as four numbers: 32,115,40,40.
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    std::size_t end = word.text.find(',', start);
    // The first three parts need a comma after them and the fourth must have none: "32,32,32"
    // fails at its third part and "32,32,32,32,32" at its fourth.
    if ((i < 3) != (end != std::string::npos))
      throw SourceError(word.place, "cells are four of s (solid), t (ladder), . (empty), or four codes a,b,c,d");
    Word part{word.text.substr(start, end == std::string::npos ? std::string::npos : end - start), word.place};
    // Moves the place to the part itself, so a bad second number in "32,999,40,40" is reported 3
    // columns into the word.
    part.place.column += static_cast<int>(start);
    // Codes below kFrameCodes mark frames, so a legend may not use them; frames come from their
    // own setting.
    cells[i] = static_cast<std::uint8_t>(parseNumber(part, kFrameCodes, kHighestFileCell, "a cell code"));
    // After the last part end is npos and this wraps to 0, which goes unused as the loop is over.
    start = end + 1;
  }
  return cells;
}

// Holds the state of one parse. The lists, the legend and the places are added to and not cleared,
// so an object is good for a single call of parse.
class LevelParser {
 public:
  LevelParser(const std::string& file, std::string_view text) : file_(file), lines_(readSourceLines(file, text)) {}
  LevelFile parse();

 private:
  void directive(const SourceLine& line);
  void legend(const std::vector<Word>& words);
  void frame(const Word& code, const Word& column, const Word& row);
  void addLetter(const Spot& spot, const SourcePlace& place);
  void addMark(TileMark mark, const Spot& spot, const SourcePlace& place);
  void readMap(std::size_t firstRow);
  [[noreturn]] void report(const LevelProblem& problem) const;
  SourcePlace placeOf(Item item, int index) const;
  std::vector<std::vector<Word>> groups(const std::vector<Word>& words, std::size_t arity) const;
  void once(std::optional<SourcePlace>& place, const Word& word) const;

  std::string file_;
  std::vector<SourceLine> lines_;
  LevelFile level_;
  Places places_;
  std::map<std::string, TileKind> legend_;
  // Frame settings stand before the map, when there are no cells to write into yet, so they are
  // kept here until readMap has run.
  struct PendingFrame {
    int code;
    Spot cell;
    SourcePlace place;
  };
  std::vector<PendingFrame> frames_;
};

// Cuts the words after the setting's name into groups of arity: "murkle 3 4 10 12" gives 3 4 and
// 10 12. No words, or a number of words that arity does not divide, is an error, so callers may
// index a group up to arity without a test.
std::vector<std::vector<Word>> LevelParser::groups(const std::vector<Word>& words, std::size_t arity) const {
  const std::size_t given = words.size() - 1;
  if (given == 0 || given % arity != 0)
    throw SourceError(words[0].place,
                      "\"" + words[0].text + "\" takes " +
                          (arity == 2 ? std::string("column and row") : "three numbers") +
                          (words[0].text == "hero" || words[0].text == "exit" ? "" : ", one or more times"));
  std::vector<std::vector<Word>> result;
  for (std::size_t i = 1; i < words.size(); i += arity)
    result.emplace_back(words.begin() + i, words.begin() + i + arity);
  return result;
}

// A filled place doubles as the mark that the setting was seen, so this both tests and sets it.
void LevelParser::once(std::optional<SourcePlace>& place, const Word& word) const {
  if (place) throw SourceError(word.place, "\"" + word.text + "\" is given twice");
  place = word.place;
}

// Checks that the numbers fit a word of the file, not that they lie in the level, whose size is
// unknown until the map is read.
Spot spotOf(const std::vector<Word>& group) {
  return {static_cast<int>(parseNumber(group[0], kWordLow, kWordHigh, "a column")),
          static_cast<int>(parseNumber(group[1], kWordLow, kWordHigh, "a row"))};
}

void LevelParser::directive(const SourceLine& line) {
  const std::vector<Word>& words = line.words;
  const std::string& key = words[0].text;
  auto single = [&](std::optional<SourcePlace>& place, long low, long high, const std::string& what) {
    once(place, words[0]);
    if (words.size() != 2) throw SourceError(words[0].place, "\"" + key + "\" takes one number");
    return static_cast<int>(parseNumber(words[1], low, high, what));
  };
  auto spots = [&](std::vector<Spot>& into, std::vector<SourcePlace>& placesInto) {
    for (const auto& group : groups(words, 2)) {
      into.push_back(spotOf(group));
      placesInto.push_back(group[0].place);
    }
  };
  if (key == "sheet") {
    level_.backPicture = single(places_.sheet, 0, 9999, "the tile sheet number");
  } else if (key == "backdrop") {
    level_.dropPicture = single(places_.backdrop, 0, 9999, "the backdrop number");
  } else if (key == "background") {
    if (words.size() == 2 && words[1].text == "none") {
      // The word none bypasses single, so once is called here to have a second background line
      // refused all the same.
      once(places_.background, words[0]);
      level_.backgroundColour = 16;
    } else {
      level_.backgroundColour = single(places_.background, 0, kWordHigh, "the background colour");
    }
  } else if (key == "hero" || key == "exit") {
    auto& place = key == "hero" ? places_.hero : places_.exit;
    once(place, words[0]);
    auto found = groups(words, 2);
    // More than one pair means at least five words, so words[3], the first number too many,
    // exists.
    if (found.size() != 1) throw SourceError(words[3].place, "\"" + key + "\" takes one column and row");
    (key == "hero" ? level_.hero : level_.exit) = spotOf(found[0]);
    // From here on faults in the position point at its column number rather than at the setting's
    // name. The place stays filled, so a second line is still refused.
    place = found[0][0].place;
  } else if (key == "murkle") {
    spots(level_.murkles, places_.murkles);
  } else if (key == "faller") {
    for (const auto& group : groups(words, 3)) {
      level_.fallers.push_back({static_cast<int>(parseNumber(group[0], kWordLow, kWordHigh, "a column")),
                                static_cast<int>(parseNumber(group[1], kWordLow, kWordHigh, "a top row")),
                                static_cast<int>(parseNumber(group[2], kWordLow, kWordHigh, "a bottom row"))});
      places_.fallers.push_back(group[0].place);
    }
  } else if (key == "bucket") {
    spots(level_.buckets, places_.buckets);
  } else if (key == "book") {
    spots(level_.books, places_.books);
  } else if (key == "animated") {
    spots(level_.animated, places_.animated);
  } else if (key == "front") {
    spots(level_.front, places_.front);
  } else if (key == "letter") {
    for (const auto& group : groups(words, 2)) addLetter(spotOf(group), group[0].place);
  } else if (key == "frame") {
    for (const auto& group : groups(words, 3)) frame(group[0], group[1], group[2]);
  } else if (key == "tile") {
    legend(words);
  } else {
    throw SourceError(words[0].place, "unknown setting \"" + key + "\"");
  }
}

void LevelParser::frame(const Word& code, const Word& column, const Word& row) {
  int number = static_cast<int>(parseNumber(code, 0, kFrames - 1, "a frame code"));
  if (places_.frames[number]) throw SourceError(code.place, "frame " + code.text + " is placed twice");
  places_.frames[number] = code.place;
  places_.lastFrame = code.place;
  frames_.push_back({number, spotOf({column, row}), code.place});
}

// Letters come from "letter" settings and from map tiles marked letter, and share one count, the
// size of places_.letters. The limit is tested before the write because level_.letters is a fixed
// array.
void LevelParser::addLetter(const Spot& spot, const SourcePlace& place) {
  if (places_.letters.size() == kLetterSpots)
    throw SourceError(place, "more than 7 letter spots; a level has exactly 7");
  level_.letters[places_.letters.size()] = spot;
  places_.letters.push_back(place);
}

// Map items are appended after those of the settings, since the map is read last; spot and place
// are pushed together to keep their indexes equal.
void LevelParser::addMark(TileMark mark, const Spot& spot, const SourcePlace& place) {
  auto add = [&](std::vector<Spot>& spots, std::vector<SourcePlace>& placesOf) {
    spots.push_back(spot);
    placesOf.push_back(place);
  };
  switch (mark) {
    case TileMark::None:
      break;
    case TileMark::Book:
      add(level_.books, places_.books);
      break;
    case TileMark::Bucket:
      add(level_.buckets, places_.buckets);
      break;
    case TileMark::Letter:
      addLetter(spot, place);
      break;
    case TileMark::Animated:
      add(level_.animated, places_.animated);
      break;
    case TileMark::Front:
      add(level_.front, places_.front);
      break;
  }
}

void LevelParser::legend(const std::vector<Word>& words) {
  if (words.size() != 4 && words.size() != 5)
    throw SourceError(words[0].place, "\"tile\" takes a key, a tile value or none, its cells, and perhaps an item");
  const Word& key = words[1];
  if (key.text.size() > 2) throw SourceError(key.place, "a tile key is one or two characters");
  // Equal lengths let readMap cut a row at fixed steps and take the length from whichever key
  // sorts first.
  if (!legend_.empty() && key.text.size() != legend_.begin()->first.size())
    throw SourceError(key.place, "every tile key must be as long as the first one");
  if (legend_.count(key.text)) throw SourceError(key.place, "tile key \"" + key.text + "\" is given twice");
  TileKind kind;
  // 254 is the limit because 255 is kNoTile, which the source spells none.
  kind.value =
      words[2].text == "none" ? kNoTile : static_cast<std::uint8_t>(parseNumber(words[2], 0, 254, "a tile value"));
  kind.cells = parseCells(words[3]);
  if (words.size() == 5) {
    static const std::map<std::string, TileMark> kMarks = {{"book", TileMark::Book},
                                                           {"bucket", TileMark::Bucket},
                                                           {"letter", TileMark::Letter},
                                                           {"animated", TileMark::Animated},
                                                           {"front", TileMark::Front}};
    auto mark = kMarks.find(words[4].text);
    if (mark == kMarks.end())
      throw SourceError(words[4].place,
                        "a tile's item is book, bucket, letter, animated or front, not \"" + words[4].text + "\"");
    kind.mark = mark->second;
  }
  legend_[key.text] = kind;
}

void LevelParser::readMap(std::size_t firstRow) {
  // Empty lines at the end are dropped. One between filled rows is kept and fails the length test
  // below, and an empty first row reaches the size test with width 0.
  std::size_t end = lines_.size();
  while (end > firstRow && lines_[end - 1].text.empty()) --end;
  if (end == firstRow) throw SourceError(places_.map, "the map has no rows");
  if (legend_.empty()) throw SourceError(places_.map, "no tiles are declared before the map");
  const int keyLength = static_cast<int>(legend_.begin()->first.size());
  places_.keyLength = keyLength;
  places_.mapFirstLine = lines_[firstRow].number;
  const std::string& first = lines_[firstRow].text;
  if (first.size() % keyLength != 0)
    throw SourceError({file_, lines_[firstRow].number, 1}, "a map row must hold whole tile keys");
  level_.width = static_cast<int>(first.size()) / keyLength;
  level_.height = static_cast<int>(end - firstRow);
  // Stops a bad size before the layers are allocated. findLevelProblem supplies the message, and
  // its result is used without a test, so it has to refuse the same sizes, and do so before it
  // looks at the still empty layers.
  if (level_.width > kMaxWidth || level_.height > kMaxHeight || level_.width < kMinWidth || level_.height < kMinHeight)
    report(*findLevelProblem(level_));
  level_.tiles.assign(static_cast<std::size_t>(level_.width) * static_cast<std::size_t>(level_.height), kNoTile);
  level_.cells.assign(4 * static_cast<std::size_t>(level_.width) * static_cast<std::size_t>(level_.height), kEmptyCell);
  for (int row = 0; row < level_.height; ++row) {
    const SourceLine& line = lines_[firstRow + row];
    if (line.text.size() != first.size())
      throw SourceError({file_, line.number, 1}, "map row is " + std::to_string(line.text.size() / keyLength) +
                                                     " tiles long; the first row is " + std::to_string(level_.width));
    for (int column = 0; column < level_.width; ++column) {
      std::string key = line.text.substr(static_cast<std::size_t>(column) * keyLength, keyLength);
      auto kind = legend_.find(key);
      if (kind == legend_.end())
        throw SourceError({file_, line.number, column * keyLength + 1}, "tile key \"" + key + "\" is not declared");
      level_.tiles[row * level_.width + column] = kind->second.value;
      // Source columns count from 1: with two-character keys, tile column 3 begins at text column
      // 7.
      addMark(kind->second.mark, {column, row}, {file_, line.number, column * keyLength + 1});
      // i / 2 picks the upper or lower cell row and i % 2 the left or right column. In a level 20
      // tiles wide, part 3 of the tile at column 3, row 2 goes to cell row 5, column 7, index 207.
      for (int i = 0; i < 4; ++i)
        level_.cells[(2 * row + i / 2) * level_.cellColumns() + 2 * column + i % 2] = kind->second.cells[i];
    }
  }
}

SourcePlace LevelParser::placeOf(Item item, int index) const {
  // An index outside the list is moved to its nearest end, so that an item is still pointed at; an
  // empty list falls back on the map line.
  auto fromList = [&](const std::vector<SourcePlace>& list) {
    if (list.empty()) return places_.map;
    return list[std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), list.size() - 1)];
  };
  // The reverse of readMap's cutting; it counts on the map's rows being consecutive source lines.
  auto tilePlace = [&](int column, int row) {
    return SourcePlace{file_, places_.mapFirstLine + row, column * places_.keyLength + 1};
  };
  switch (item) {
    case Item::Size:
      return places_.map;
    case Item::Background:
      return places_.background.value_or(places_.map);
    case Item::Sheet:
      return places_.sheet.value_or(places_.map);
    case Item::Backdrop:
      return places_.backdrop.value_or(places_.map);
    case Item::Hero:
      // parse refuses a level without hero or exit before the first report can run, so both places
      // are filled here.
      return *places_.hero;
    case Item::Exit:
      return *places_.exit;
    case Item::Murkle:
      return fromList(places_.murkles);
    case Item::Faller:
      return fromList(places_.fallers);
    case Item::Bucket:
      return fromList(places_.buckets);
    case Item::Book:
      return fromList(places_.books);
    case Item::Letter:
      return fromList(places_.letters);
    case Item::Animated:
      return fromList(places_.animated);
    case Item::Front:
      return fromList(places_.front);
    // A frame that was not placed has no line of its own, so the last frame setting stands in for
    // it, or the map line if there was none.
    case Item::Frame:
      return places_.frames[index] ? *places_.frames[index]
                                   : (places_.lastFrame.line > 0 ? places_.lastFrame : places_.map);
    case Item::Tile:
      return tilePlace(index % level_.width, index / level_.width);
    case Item::Cell: {
      // Undoes the layout of readMap: index 207 at 40 cell columns is cell column 7, row 5, and
      // halving gives tile column 3, row 2.
      int columns = level_.cellColumns();
      return tilePlace(index % columns / 2, index / columns / 2);
    }
  }
  return places_.map;
}

void LevelParser::report(const LevelProblem& problem) const {
  throw SourceError(placeOf(problem.item, problem.index), problem.message);
}

LevelFile LevelParser::parse() {
  places_.map = {file_, 0, 0};
  std::size_t row = 0;
  bool mapFound = false;
  for (; row < lines_.size(); ++row) {
    const SourceLine& line = lines_[row];
    if (line.words.empty()) continue;
    if (line.words[0].text == "map") {
      if (line.words.size() != 1) throw SourceError(line.words[1].place, "the map's rows begin on the next line");
      places_.map = line.words[0].place;
      mapFound = true;
      // break skips the loop's own increment, so row is moved here to the first line below "map".
      ++row;
      break;
    }
    directive(line);
  }
  if (!mapFound) throw SourceError({file_, 0, 0}, "the level has no \"map\"");
  // Sheet, hero and exit have to be given; background and backdrop keep the defaults of LevelFile
  // when left out.
  if (!places_.sheet) throw SourceError(places_.map, "the level names no tile \"sheet\"");
  if (!places_.hero) throw SourceError(places_.map, "the level has no \"hero\" start");
  if (!places_.exit) throw SourceError(places_.map, "the level has no \"exit\"");
  readMap(row);
  // Counted after the map, since marked tiles add letters too. A surplus was already refused in
  // addLetter, so this catches too few.
  if (places_.letters.size() != kLetterSpots)
    throw SourceError(places_.letters.empty() ? places_.map : places_.letters.back(),
                      std::to_string(places_.letters.size()) + " letter spots; a level has exactly 7");
  for (const PendingFrame& frame : frames_) {
    // Tested before the cell is looked up, as so far the position has been checked just for
    // fitting a word.
    if (frame.cell.column < 0 || frame.cell.row < 0 || frame.cell.column >= level_.cellColumns() ||
        frame.cell.row >= level_.cellRows())
      throw SourceError(frame.place, "frame " + std::to_string(frame.code) + " is outside the level");
    std::uint8_t& cell = level_.cells[frame.cell.row * level_.cellColumns() + frame.cell.column];
    // A code below kFrames is a frame written earlier in this loop, because cells from the legend
    // are kFrameCodes or more.
    if (cell < kFrames) throw SourceError(frame.place, "two frames share one cell");
    // The frame's code takes the place of what the legend gave this cell; the level file has no
    // separate list of frames.
    cell = static_cast<std::uint8_t>(frame.code);
  }
  if (auto problem = findLevelProblem(level_)) report(*problem);
  return level_;
}

}  // namespace

// A new parser for each call keeps the keys and places of one source out of the next.
LevelFile parseLevelSource(const std::string& file, std::string_view text) { return LevelParser(file, text).parse(); }

}  // namespace tools
