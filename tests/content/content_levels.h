#pragma once

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// Every level source of the content folder, in path order: the cases of the
// content tests that look at each shipped level.
struct ContentLevel {
  std::string episode, path, name;  // "lq3", its path, "lq3.S0"
};
inline void PrintTo(const ContentLevel& level, std::ostream* out) { *out << level.name; }

inline std::vector<ContentLevel> contentLevels() {
  namespace fs = std::filesystem;
  std::vector<ContentLevel> levels;
  for (const auto& episode : fs::directory_iterator(LQ_CONTENT_DIR)) {
    const fs::path folder = episode.path() / "levels";
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".level")
        levels.push_back({episode.path().filename().string(), entry.path().string(), entry.path().stem().string()});
  }
  std::sort(levels.begin(), levels.end(), [](const ContentLevel& a, const ContentLevel& b) { return a.path < b.path; });
  return levels;
}

// A test name for a level: "lq3_S0".
inline std::string levelTestName(const ContentLevel& level) {
  std::string name = level.name;
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
}
