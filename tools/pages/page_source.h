#pragma once
// The source of one set of information pages: "page" starts a page, and
// each line after it that starts with '|' is one text line of that page, the
// rest of the line its text as shown (leading spaces make room for the
// pictures). A page holds up to its set's number of lines; the lines it
// does not list are empty. Lines starting with # are comments, blank lines
// are skipped.
//
//   page
//   |          Instructions
//   |
//   |The object of the game is to reunite
#include <string>
#include <vector>

// How the menu lays out the set: pages, lines a page, the x of the text and
// the step from line to line.
struct PageLayout {
  int pages = 0;
  int lines = 0;
  int x = 0;
  int step = 0;
};

// pages × lines texts, page by page.
using PageTexts = std::vector<std::string>;

// False, with a message naming the line, when the source does not fit the
// layout: too many or too few pages or lines, a character the font has not
// got (printable ASCII only), a line running past the page's frame or
// reaching down to the "Press any key to continue" line.
bool parsePageSource(const std::string& source, const PageLayout& layout, PageTexts& texts, std::string& error);
