/*
 * Writes PC character codes into a text page and compares the text made for the terminal, as
 * UTF-8, with what should be left of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sdl/sdl_terminal_text.h"

namespace {

// Sets the characters only, from column 0; the attributes stay as they were.
void put(pc::DisplayMemory& memory, int row, const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i)
    memory.text[row * pc::kTextColumns + i].character = static_cast<uint8_t>(bytes[i]);
}

TEST(SdlTerminalText, LeavesTheTextScreenInTheTerminal) {
  auto memory = std::make_unique<pc::DisplayMemory>();
  put(*memory, 0, "\xC9\xCD\xCD\xBB");
  put(*memory, 1, "\xBA\x01 Hi\xBA   ");  // blanks at the end go
  put(*memory, 3, "x\xB0\xFE\x7F");
  put(*memory, 24, std::string(80, ' '));  // so do the empty lines below the last text
  const std::string top = "╔══╗\n║☺ Hi║\n\nx░■⌂\n";
  EXPECT_EQ(pc::textScreenForTerminal(*memory), top);
  // One block in the last cell keeps everything before it: rows 4 to 23 become 20 empty lines, and
  // the 79 blanks are no longer at the end of their row.
  put(*memory, 24, std::string(79, ' ') + "\xDB");
  EXPECT_EQ(pc::textScreenForTerminal(*memory), top + std::string(20, '\n') + std::string(79, ' ') + "█\n");
}

}  // namespace
