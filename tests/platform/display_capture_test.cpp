/*
 * Sets up display memory through the BIOS calls or directly, captures it as an RGB picture and
 * compares single pixels with the expected colours. Graphics mode goes from the shown page through
 * the palette to the colour; text mode goes from the cell's character and attribute through the
 * character ROM. The colour conversion used for this is checked first, by itself.
 */
#include <gtest/gtest.h>

#include "platform/bios.h"
#include "platform/display.h"
#include "platform/font/character_rom.h"
#include "platform/machine.h"
#include "shell/entry.h"

namespace {

// Bits 0 to 2 add AA to blue, green and red, and bits 3 to 5 add 55 in the same order. So 0x14,
// bits 2 and 4, is red AA with green 55.
TEST(DisplayColour, EgaRegisterValuesAsTheMonitorShowsThem) {
  struct Case {
    uint8_t value;
    pc::Rgb rgb;
  };
  for (const Case& c : {Case{0x00, {0, 0, 0}}, Case{0x01, {0, 0, 0xAA}}, Case{0x07, {0xAA, 0xAA, 0xAA}},
                        Case{0x14, {0xAA, 0x55, 0}}, Case{0x38, {0x55, 0x55, 0x55}}, Case{0x3F, {0xFF, 0xFF, 0xFF}},
                        Case{0x24, {0xFF, 0, 0}}, Case{0x09, {0, 0, 0xFF}}, Case{0x3E, {0xFF, 0xFF, 0x55}}}) {
    pc::Rgb rgb = pc::egaColour(c.value);
    EXPECT_EQ(rgb.r, c.rgb.r) << int(c.value);
    EXPECT_EQ(rgb.g, c.rgb.g) << int(c.value);
    EXPECT_EQ(rgb.b, c.rgb.b) << int(c.value);
  }
  EXPECT_EQ(pc::textColour(6).g, 0x55);  // brown, not dark yellow
  EXPECT_EQ(pc::textColour(14).b, 0x55);
}

class CaptureTest : public ::testing::Test {
 protected:
  void SetUp() override { resetEverything(); }
  void TearDown() override { resetEverything(); }

  // Three bytes a pixel, row after row; valid only once captureScreen() has set the width.
  const uint8_t* pixel(int x, int y) const { return &shot->rgb[(y * shot->width + x) * 3]; }
  void expectPixel(int x, int y, pc::Rgb rgb) const {
    const uint8_t* p = pixel(x, y);
    EXPECT_EQ(p[0], rgb.r) << x << "," << y;
    EXPECT_EQ(p[1], rgb.g) << x << "," << y;
    EXPECT_EQ(p[2], rgb.b) << x << "," << y;
  }

  std::unique_ptr<pc::Screenshot> shot = std::make_unique<pc::Screenshot>();
};

TEST_F(CaptureTest, GraphicsShowTheDisplayedPageThroughThePalette) {
  pc::biosSetVideoMode(pc::kEgaVideoMode);
  pc::DisplayMemory& memory = pc::displayToChange();
  // Page 0 holds another colour at the same spot, so showing the wrong page would be noticed.
  memory.pages[0][0] = 5;
  memory.pages[3][0] = 6;
  // Offset 63999, the last pixel of the page.
  memory.pages[3][199 * 320 + 319] = 14;
  memory.shownPage = 3;
  memory.palette[6] = 0x3F;  // the game's palette, set at once
  pc::captureScreen(*shot);
  ASSERT_EQ(shot->width, 320);
  ASSERT_EQ(shot->height, 200);
  expectPixel(0, 0, {0xFF, 0xFF, 0xFF});
  expectPixel(319, 199, {0xFF, 0xFF, 0x55});  // register 14 as set at power-on
  expectPixel(1, 0, {0, 0, 0});
}

TEST_F(CaptureTest, TextModeDrawsEachGlyphDoubledInHeight) {
  pc::biosSetCursor(2, 3);
  pc::biosSetTextAttribute(0x1E);  // yellow on blue
  pc::biosWriteCharacter('A');
  // Bit 7 of the attribute is the blink flag, so 9 leaves the background at blue, 1.
  pc::biosSetTextAttribute(0x9E);  // the same, blinking
  pc::biosWriteCharacter('B');
  pc::captureScreen(*shot);
  ASSERT_EQ(shot->width, 640);
  ASSERT_EQ(shot->height, 400);
  const pc::Rgb yellow{0xFF, 0xFF, 0x55}, blue{0, 0, 0xAA};
  const uint8_t* glyph = pc::characterGlyph('A');
  int lit = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The glyph has one byte for each of its 8 lines, leftmost pixel in the high bit; y / 2 uses
      // each line twice.
      bool on = glyph[y / 2] & (0x80 >> x);
      lit += on;
      expectPixel(3 * 8 + x, 2 * 16 + y, on ? yellow : blue);
    }
  }
  // A blank glyph would match the loop above with background alone.
  EXPECT_GT(lit, 20);
  expectPixel(0, 0, {0, 0, 0});     // a blank cell
  pc::captureScreen(*shot, false);  // blink phase off: the blinking B is hidden
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) expectPixel(4 * 8 + x, 2 * 16 + y, blue);
  }
}

}  // namespace
