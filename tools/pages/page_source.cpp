/*
 * Checks a set of information pages against its layout and stores the lines in one flat list, page
 * by page. Positions are worked out in pixels, so a line is refused if it would cross the frame or
 * come too near the prompt.
 */
#include "page_source.h"

#include <sstream>

namespace {

constexpr int kFrameRight = 315;  // the page frame's right edge
constexpr int kPromptTop = 180;   // "Press any key to continue"
constexpr int kPromptGap = 2;     // blank rows kept above it
constexpr int kFirstLineTop = 16;
constexpr int kCharWidth = 8, kCharHeight = 8;

bool fail(std::string& error, int number, const std::string& what) {
  error = "line " + std::to_string(number) + ": " + what;
  return false;
}

}  // namespace

bool parsePageSource(const std::string& source, const PageLayout& layout, PageTexts& texts, std::string& error) {
  // Every slot starts empty, so lines a page leaves out need no further work.
  texts.assign(static_cast<std::size_t>(layout.pages) * layout.lines, "");
  std::istringstream in(source);
  std::string line;
  int number = 0, page = -1, row = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line == "page") {
      // page starts at -1, so the first "page" makes it 0.
      if (++page >= layout.pages) return fail(error, number, "more than " + std::to_string(layout.pages) + " pages");
      row = 0;
      continue;
    }
    if (line[0] != '|') return fail(error, number, "neither \"page\" nor a text line starting with '|'");
    if (page < 0) return fail(error, number, "a text line before the first \"page\"");
    if (row >= layout.lines)
      return fail(error, number,
                  "more than " + std::to_string(layout.lines) + " lines on page " + std::to_string(page + 1));
    const std::string text = line.substr(1);
    // Bytes above 127 fail whether char is signed or not: they are negative in one case and above
    // '~' in the other.
    for (const char c : text)
      if (c < ' ' || c > '~') return fail(error, number, "a character other than printable ASCII");
    // The last pixel column of the text. With x 16, 37 characters end at 311 and pass, while 38
    // end at 319 and fail.
    const int right = layout.x + kCharWidth * static_cast<int>(text.size()) - 1;
    if (right >= kFrameRight)
      return fail(error, number,
                  "longer than " + std::to_string((kFrameRight - layout.x) / kCharWidth) + " characters");
    // A line whose letters end right on top of the prompt runs into it: its
    // descenders touch the prompt's capitals. Keep the gap lines have among
    // themselves.
    const int bottom = kFirstLineTop + layout.step * row + kCharHeight - 1;
    // With step 8, row 19 ends at 175 and passes, but row 20 ends at 183, past the limit of 177.
    // Empty lines draw nothing and may stand anywhere.
    if (!text.empty() && bottom >= kPromptTop - kPromptGap)
      return fail(error, number, "text down on the \"Press any key\" line");
    texts[static_cast<std::size_t>(page) * layout.lines + row] = text;
    ++row;
  }
  // Too many pages were refused above, so only too few can arrive here; the number reported is
  // that of the last line read.
  if (page + 1 != layout.pages)
    return fail(error, number, std::to_string(page + 1) + " pages, not " + std::to_string(layout.pages));
  return true;
}
