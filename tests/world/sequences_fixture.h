#pragma once
// A machine of the test's own in graphics mode with the game's keyboard
// handler, for the sequences and overlays: keys typed ahead arrive as the
// code under test waits, and each moment can be kept as a screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/capture_host.h"

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Each key pressed and released, in order; one byte arrives per wait.
  void type(const std::vector<std::string>& keys);
  // The colour at (x, y) of a page.
  int pixel(int page, int x, int y) const;
  // True when some pixel of the rectangle on the page has this colour.
  bool anyPixel(int page, int x1, int y1, int x2, int y2, int colour) const;
  // A temporary directory made the program's current directory.
  std::string useTestDirectory();

  CaptureHost host;
  std::string directory;
};

// The shown screen as <build>/shots/world/<test>_<moment>.png.
void keepScreen(const std::string& moment);
// Lets the keys still on their way arrive.
void settle();
