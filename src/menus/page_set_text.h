#pragma once
// The texts of the information pages, made at build time from their
// readable sources in content/pages: each set's layout with its lines, page
// by page, an unlisted line empty.

struct PageSetText {
  int pages;
  int lines;                // a page
  int x;                    // of every line
  int step;                 // line n is drawn at y 16 + step * n
  const char* const* text;  // pages * lines

  const char* line(int page, int n) const { return text[page * lines + n]; }
};

extern const PageSetText kInstructionsText, kOrderingText, kBbsText, kAboutText;
