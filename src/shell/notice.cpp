/*
 * Shows the episode's notice, a text image of character and attribute pairs, on the BIOS text
 * screen or in a terminal. For the terminal, noticeForTerminal spells each cell in UTF-8 and, when
 * colours are wanted, has sgr turn attributes into escape codes.
 */
#include "shell/notice.h"

#include <unistd.h>

#include <cstdio>

#include "platform/bios.h"
#include "platform/code_page.h"
#include "records/episode.h"

namespace {

// Text colours 0-7 in ANSI order.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Attribute 0x1E is yellow on blue: foreground 14 gives 90 + 3, background 1 gives 40 + 4, so the
// code is 0;93;44. The leading 0 ends any blinking left from before.
std::string sgr(uint8_t attribute) {
  int foreground = attribute & 0x0F;
  int background = (attribute >> 4) & 0x07;
  std::string code = "\x1b[0;";
  if (attribute & 0x80) code += "5;";
  code += std::to_string((foreground & 8 ? 90 : 30) + kAnsiColour[foreground & 7]);
  code += ';';
  code += std::to_string(40 + kAnsiColour[background]);
  return code + 'm';
}

}  // namespace

void showNotice() { pc::biosCopyTextImage(episode().notice, 0, kNoticeRows); }

std::string noticeForTerminal(const uint8_t* image, bool colours) {
  std::string out;
  for (int row = 0; row < kNoticeRows; ++row) {
    std::string line;
    // No attribute equals -1, so each row's first cell sets its colours anew after the reset that
    // ended the row before.
    int lastAttribute = -1;
    for (int column = 0; column < 80; ++column) {
      const uint8_t* cell = image + 2 * (80 * row + column);
      if (colours && cell[1] != lastAttribute) {
        line += sgr(cell[1]);
        lastAttribute = cell[1];
      }
      line += cell[0] < 32 || cell[0] == 127 ? std::string(" ") : pc::cp437Glyph(cell[0]);  // no symbols for controls
    }
    if (colours) {
      line += "\x1b[0m";
    } else {
      // On a blank row npos + 1 wraps to 0, and the whole line goes.
      line.erase(line.find_last_not_of(' ') + 1);
    }
    out += line;
    out += '\n';
  }
  return out;
}

void printNoticeToTerminal() {
  std::string text = noticeForTerminal(episode().notice, ::isatty(STDOUT_FILENO) == 1);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}
