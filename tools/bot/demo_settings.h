#pragma once
// The bot's settings that made each demo recording, and the end each
// replays to: one line a demo,
//   lq3.d2 level 2 seed 1 budget 16 end exit after 812 frames: 7 words, ...
// '#' starts a comment line.
#include <string>
#include <vector>

namespace bot {

struct DemoSetting {
  std::string name;  // the demo file's name
  int level = 0, seed = 1, budget = 16;
  std::string end;  // DemoEnd::text() of its replay
};

// A line that does not read ends the program, naming the file and the line.
std::vector<DemoSetting> readDemoSettings(const std::string& path);
void writeDemoSettings(const std::string& path, const std::vector<DemoSetting>& settings);

}  // namespace bot
