/*
 * Writes text through the BIOS console calls and reads the result back from display memory, cell
 * by cell. The display is state shared by the whole process, so the fixture resets it before and
 * after each test. Besides characters, the tests follow the cursor, the attributes, scrolling and
 * what a mode set clears.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/bios.h"
#include "platform/machine.h"
#include "shell/entry.h"

namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override { resetEverything(); }
  void TearDown() override { resetEverything(); }
  static void write(const std::string& text) {
    for (char c : text) pc::biosWriteCharacter(c);
  }
  static std::string row(int number) {
    std::string text;
    for (int column = 0; column < pc::kTextColumns; ++column) {
      text += static_cast<char>(pc::display().text[number * pc::kTextColumns + column].character);
    }
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
};

TEST_F(ConsoleTest, TeletypeHandlesReturnLineFeedBackspaceAndWrap) {
  pc::biosSetTextAttribute(0x4F);
  // The backspace only moves the cursor from column 5 to 4; the D then replaces the d and brings
  // it back to 5.
  write("Hello\r\nworld\bD");
  EXPECT_EQ(row(0), "Hello");
  EXPECT_EQ(row(1), "worlD");
  EXPECT_EQ(pc::display().cursorColumn, 5);
  pc::biosSetCursor(1, 1);
  EXPECT_EQ(pc::biosReadCell().character, 'o');
  EXPECT_EQ(pc::biosReadCell().attribute, 0x4F);
  pc::biosSetCursor(3, 78);
  write("xyz");  // wraps to the next line
  EXPECT_EQ(row(3).substr(78), "xy");
  EXPECT_EQ(row(4), "z");
}

TEST_F(ConsoleTest, WritingPastTheLastRowScrollsUp) {
  for (int i = 0; i < pc::kTextRows; ++i) write("line " + std::to_string(i) + "\r\n");
  EXPECT_EQ(row(0), "line 1");
  EXPECT_EQ(row(23), "line 24");
  EXPECT_EQ(row(24), "");
  EXPECT_EQ(pc::display().cursorRow, 24);
}

TEST_F(ConsoleTest, TextImageIsCopiedIntoTheRowsAndClipped) {
  std::vector<uint8_t> image(3 * pc::kTextColumns * 2);
  for (std::size_t i = 0; i < image.size(); i += 2) {
    // Two bytes make a cell, so byte 160 is cell 80, the start of the second row, and gets 'b'.
    image[i] = static_cast<uint8_t>('a' + i / 2 / pc::kTextColumns);
    image[i + 1] = 0x70;
  }
  pc::biosCopyTextImage(image.data(), 23, 3);  // the third row falls off the screen
  EXPECT_EQ(row(22), "");
  EXPECT_EQ(row(23), std::string(80, 'a'));
  EXPECT_EQ(row(24), std::string(80, 'b'));
  EXPECT_EQ(pc::display().text[23 * 80].attribute, 0x70);
}

TEST_F(ConsoleTest, ModeSetClearsUnlessBitSevenIsSet) {
  write("kept?");
  pc::displayToChange().pages[5][100] = 9;
  pc::displayToChange().palette[1] = 0x3F;
  // Bit 7 keeps the memory but is not part of the mode number read back.
  pc::biosSetVideoMode(pc::kEgaVideoMode | 0x80);
  EXPECT_EQ(pc::biosVideoMode(), pc::kEgaVideoMode);
  EXPECT_EQ(pc::display().pages[5][100], 9);
  EXPECT_EQ(pc::display().palette[1], 1);  // the palette is always the default again
  pc::biosSetVideoMode(pc::kTextVideoMode);
  EXPECT_EQ(row(0), "");
  EXPECT_EQ(pc::display().pages[5][100], 0);
  pc::biosSetVideoMode(0x13);  // no such mode on this adapter
  EXPECT_EQ(pc::biosVideoMode(), pc::kTextVideoMode);
}

}  // namespace
