#pragma once
// A powered-on machine behind the headless host, in graphics mode, with the
// kit in its starting state; pages filled with a known pattern.
#include <gtest/gtest.h>

#include <memory>

#include "kits/graphics/graphics.h"
#include "platform/display.h"

namespace kittest {

class KitTest : public testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;
  static pc::Page& page(int n) { return pc::displayToChange().pages[n]; }
  static uint8_t pattern(int x, int y, int n) { return static_cast<uint8_t>((x * 7 + y * 3 + n * 5) % 16); }
  static void fillPattern(int n);  // page n with pattern(x, y, n)
};

}  // namespace kittest
