/*
 * Builds the source text of a level 19 tiles wide and 10 high as separate lines, then joins them.
 * Line n of the text is element n - 1 of the vector, as long as no element before it contains a
 * newline.
 */
#pragma once
// The smallest level the tools accept, line by line, for tests to break one line at a time.
#include <string>
#include <vector>

namespace tools_test {

inline std::vector<std::string> smallLevelLines() {
  std::vector<std::string> lines = {
      "sheet 1",                                                     // 1
      "background none",                                             // 2
      "hero 2 17",                                                   // 3
      "exit 30 15",                                                  // 4
      "murkle 10 17  20 17  30 17",                                  // 5
      "faller 15 2 17",                                              // 6
      "bucket 5 8",                                                  // 7
      "book 6 8  7 8",                                               // 8
      "letter 1 8  2 8  3 8  4 8  8 8  9 8  10 8",                   // 9
      "frame 0 2 2  1 6 2  2 10 2  3 14 2  4 18 2  5 22 2  6 26 2",  // 10
      "tile . none ....",                                            // 11
      "tile = 20 ssss",                                              // 12
      "tile H 40 tttt",                                              // 13
      "map",                                                         // 14
  };
  // One wall row, eight middle rows and another wall row make the 10 rows. A middle row is 1 + 16
  // + 2 = 19 characters, with the H in tile column 17.
  lines.push_back(std::string(19, '='));  // 15
  for (int row = 1; row < 9; ++row) lines.push_back("=" + std::string(16, '.') + "H=");
  lines.push_back(std::string(19, '='));  // 24
  return lines;
}

// The last line gets its newline too; an empty vector gives an empty text.
inline std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

inline std::string smallLevelSource() { return joinLines(smallLevelLines()); }

}  // namespace tools_test
