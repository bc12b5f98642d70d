/*
 * Turns a notice's text into the character and attribute byte pairs of a text screen. Colour lines
 * fill a table of keys first; after "screen", each line that is not a comment becomes one row,
 * drawn with that table. The current attribute is carried from row to row, so rows must be parsed
 * in order.
 */
#include "notice_source.h"

#include <map>
#include <sstream>
#include <vector>

#include "platform/code_page.h"

namespace {

// The values are the colour numbers of the PC text attribute, so they go into the attribute byte
// unchanged.
const std::map<std::string, int> kColourNames = {
    {"black", 0},     {"blue", 1},          {"green", 2},    {"cyan", 3},      {"red", 4},         {"magenta", 5},
    {"brown", 6},     {"lightgray", 7},     {"darkgray", 8}, {"lightblue", 9}, {"lightgreen", 10}, {"lightcyan", 11},
    {"lightred", 12}, {"lightmagenta", 13}, {"yellow", 14},  {"white", 15},
};

// "colour K = fore on back [blinking]" -> key and attribute.
bool parseColour(const std::string& line, char& key, uint8_t& attribute, std::string& why) {
  std::istringstream words(line);
  std::string colour, keyWord, equals, fore, on, back, blink;
  // A word missing from the line leaves its string empty, which is how an absent "blinking" is
  // recognised below.
  words >> colour >> keyWord >> equals >> fore >> on >> back >> blink;
  if (keyWord.size() != 1 || equals != "=" || on != "on") {
    why = "expected: colour K = foreground on background [blinking]";
    return false;
  }
  auto f = kColourNames.find(fore), b = kColourNames.find(back);
  // A background has only three bits, 4 to 6, because bit 7 means blinking; hence the limit of 7.
  if (f == kColourNames.end() || b == kColourNames.end() || b->second > 7) {
    why = "unknown colour (backgrounds are the first eight)";
    return false;
  }
  if (!blink.empty() && blink != "blinking") {
    why = "only \"blinking\" may follow the background";
    return false;
  }
  key = keyWord[0];
  // White on blue gives 15 | 1 << 4 = 0x1F; lightred on blue blinking gives 12 | 0x10 | 0x80 =
  // 0x9C.
  attribute = static_cast<uint8_t>(f->second | b->second << 4 | (blink.empty() ? 0 : 0x80));
  return true;
}

// Both the key switch and the fill at the end use the caller's attribute, so a colour set here
// lasts into the next row.
bool parseRow(const std::string& line, const std::map<char, uint8_t>& keys, uint8_t& attribute, uint8_t* cells,
              std::string& why) {
  int column = 0;
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == '{') {
      // The length test comes first so that a "{" near the end of the line is refused without
      // reading past it.
      auto key = i + 2 < line.size() && line[i + 2] == '}' ? keys.find(line[i + 1]) : keys.end();
      if (key == keys.end()) {
        why = "unknown colour key";
        return false;
      }
      attribute = key->second;
      i += 3;
      continue;
    }
    char32_t c;
    uint8_t character;
    // The loop has no step of its own: nextCodePoint moves i past the UTF-8 sequence it reads.
    if (!pc::nextCodePoint(line, i, c) || !pc::cp437FromCodePoint(c, character)) {
      why = "a character the text screen does not have";
      return false;
    }
    // Tested only once a character is due, so a colour key may still follow the 80th.
    if (column == 80) {
      why = "more than 80 characters";
      return false;
    }
    cells[2 * column] = character;
    cells[2 * column + 1] = attribute;
    ++column;
  }
  for (; column < 80; ++column) {
    cells[2 * column] = ' ';
    cells[2 * column + 1] = attribute;
  }
  return true;
}

}  // namespace

bool parseNoticeSource(const std::string& source, NoticeImage& image, std::string& error) {
  std::map<char, uint8_t> keys;
  // Light grey on black, in force until the first key is used.
  uint8_t attribute = 0x07;
  bool inScreen = false;
  int row = 0;
  std::istringstream lines(source);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string why;
    if (!inScreen) {
      if (line.empty() || line[0] == '#') continue;
      if (line == "screen") {
        inScreen = true;
        continue;
      }
      char key;
      uint8_t value;
      if (line.rfind("colour ", 0) != 0) {
        why = "expected a colour line or \"screen\"";
      } else if (parseColour(line, key, value, why)) {
        keys[key] = value;
        continue;
      }
    } else if (!line.empty() && line[0] == '#') {
      // A row that should show # in its first column must put a colour key before it, as in {B}#.
      continue;
    } else if (row == 24) {
      // This test also keeps the next branch from writing beyond the image. An empty line counts
      // as a row here, unlike before "screen".
      why = "more than 24 rows";
    } else if (parseRow(line, keys, attribute, image.data() + 160 * row, why)) {
      // Each row takes 160 bytes, two for each of 80 columns, so row 2 starts at byte 320.
      ++row;
      continue;
    }
    error = "line " + std::to_string(number) + ": " + why;
    return false;
  }
  if (row != 24) {
    error = "the screen has " + std::to_string(row) + " rows, not 24";
    return false;
  }
  return true;
}
