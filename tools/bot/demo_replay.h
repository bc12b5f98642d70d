#pragma once
// A recording played as the menu's demo plays it (runDemo's own play), and how it ended, in words that two runs can
// compare.
#include <cstdint>
#include <string>
#include <vector>

namespace bot {

struct DemoEnd {
  int bytes = 0;  // of the recording, used
  bool exit = false, caught = false;
  int matches = 0, books = 0;
  std::string text() const;  // "exit after 812 bytes: 7 words, 2 books"
};

DemoEnd replayDemo(int level, const std::vector<uint8_t>& recording);

}  // namespace bot
