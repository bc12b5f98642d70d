/*
 * Builds the text row by row and notes where the last row with content ends, so that one cut at
 * the end removes all the empty rows below it.
 */
#include "platform/sdl/sdl_terminal_text.h"

#include "platform/code_page.h"

namespace pc {

std::string textScreenForTerminal(const DisplayMemory& memory) {
  std::string screen;
  std::size_t screenEnd = 0;  // after the last line with something on it
  for (int row = 0; row < kTextRows; ++row) {
    int length = kTextColumns;
    while (length > 0 && (memory.text[row * kTextColumns + length - 1].character == ' ' ||
                          memory.text[row * kTextColumns + length - 1].character == 0))
      --length;
    for (int column = 0; column < length; ++column)
      screen += cp437Glyph(memory.text[row * kTextColumns + column].character);
    screen += '\n';
    // An empty row between filled ones keeps its newline; a blank screen leaves the end at 0 and
    // gives an empty string.
    if (length > 0) screenEnd = screen.size();
  }
  screen.resize(screenEnd);
  return screen;
}

}  // namespace pc
