#pragma once
// A built program started as a user starts it (the game headless): its
// words, its exit code and everything it printed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lqtest {

namespace fs = std::filesystem;

struct GameRun {
  std::string episode = "lq3";
  fs::path dataDir;                // --data; empty: the program's own default
  fs::path script;                 // --script; empty: none
  int64_t maxTicks = -1;           // --max-ticks; -1: none
  fs::path trace;                  // --trace; empty: none
  fs::path audio;                  // --audio-out; empty: none
  std::vector<std::string> words;  // more words: other options, the game's own words
  fs::path workDir;                // where it starts; empty: here
  bool errorsIntoOutput = false;   // standard error joins standard output, in the order written
};

struct GameResult {
  int exitCode = -1;   // -1 when it did not end by itself (a signal)
  std::string output;  // standard output
  std::string errors;  // standard error
  std::string both() const { return output + errors; }
};

GameResult runGame(const GameRun& run);

// Any built program (a tool such as the level checker): `words` from the
// program's path on, started in `workDir` (empty: here).
GameResult runProgram(const std::vector<std::string>& words, const fs::path& workDir = {},
                      bool errorsIntoOutput = false);

}  // namespace lqtest
