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
  // Q at `seconds`: in play it opens the quit prompt, which the Q a second
  // later answers; at the name entry, with the Return between, it is the
  // name that ends the program.
  void quitAt(double seconds);
  // Keys, 0.2 s apart from `seconds` on.
  void typeAt(double seconds, const std::vector<std::string>& keys);
  // At the name entry (open by 35 s after power-on unless keys hurried it):
  // `name`'s letters and Return; a new player takes the left figure with
  // Return and Esc cuts the story short.
  void newPlayerAt(double seconds, const std::string& name = "Ann");

  CaptureHost host;
  std::unique_ptr<lqtest::TempFolder> folder;  // the program's current directory, removed after the test
  std::string directory;
  std::string output;  // standard output
  std::vector<Shown> shown;
};
