#pragma once
// Runs the program in this process on the test host, as a user would start
// it: data in a directory of its own, keys at given times. The program's
// exit comes back as the exit code.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "devices/capture_host.h"
#include "episode_data.h"
#include "support/temp_folder.h"

struct ProgramExit {
  int code;
};

// What the program had on the shown page at a wait where anything changed.
struct Shown {
  double seconds;     // machine time
  double dosSeconds;  // by the DOS clock, which runs fast while the game has the timer
  int page;
  int pixel;  // colour at (100, 100) of the shown page
  int storyState;
  std::array<uint8_t, 17> palette;
  uint8_t videoMode;
};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs the program with these words after its name; the exit code.
  int run(const std::vector<std::string>& words);
  double exitSeconds() const { return static_cast<double>(host.clock) / 1193182.0; }
  // Index of the first wait showing `pixel` on `page` at or after `from`; -1 if none.
  int firstShowing(int page, int pixel, int from = 0) const;
  std::string textRow(int row) const;
  // Q in play at `seconds`, and Q again a second later to answer the quit prompt.
  void quitAt(double seconds);

  CaptureHost host;
  std::unique_ptr<lqtest::TempFolder> folder;  // the program's current directory, removed after the test
  std::string directory;
  std::string output;  // standard output
  std::vector<Shown> shown;
};
