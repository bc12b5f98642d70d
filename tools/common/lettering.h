#pragma once
// Crisp lettering for the 16-colour screens: TrueType text rendered in
// monochrome (no anti-aliasing), so every pixel is ink or nothing.
#include <string>

#include "picture.h"

namespace tools {

enum class Align { left, centre, right };

struct LetteringStyle {
  std::string fontFile;  // a TrueType file
  int size = 12;         // pixels from the ascender line to the descender line
  int colour = 15;
  int edge = -1;    // colour of a one-pixel edge all round, or -1 for none
  int shadow = -1;  // colour of a drop shadow below right, or -1 for none
  Align align = Align::left;
};

// Writes UTF-8 `text` with its top at y; x is its left edge, centre or right
// edge by the alignment. Pixels outside the picture are left out.
void letter(IndexedPicture& picture, int x, int y, const std::string& text, const LetteringStyle& style);

// The width in pixels the text takes in that font and size.
int letteringWidth(const std::string& text, const LetteringStyle& style);

}  // namespace tools
