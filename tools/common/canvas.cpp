/*
 * Draws into an RgbaPicture held by the canvas, with every shape ending up in point(), which drops
 * pixels outside the picture. Callers may therefore place a box, text or picture partly or wholly
 * off the edge without checking first. Later drawing replaces what is there; colours are not
 * blended.
 */
#include "canvas.h"

#include "platform/font/character_rom.h"

namespace tools {

void Canvas::point(int x, int y, Rgba colour) {
  if (x >= 0 && y >= 0 && x < picture_.width && y < picture_.height) picture_.at(x, y) = colour;
}

void Canvas::fill(int x, int y, int width, int height, Rgba colour) {
  for (int row = y; row < y + height; ++row)
    for (int column = x; column < x + width; ++column) point(column, row, colour);
}

void Canvas::outline(int x, int y, int width, int height, Rgba colour) {
  fill(x, y, width, 1, colour);
  fill(x, y + height - 1, width, 1, colour);
  fill(x, y, 1, height, colour);
  fill(x + width - 1, y, 1, height, colour);
}

void Canvas::text(int x, int y, const std::string& text, Rgba colour, Rgba ground) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t* rows = pc::characterGlyph(static_cast<std::uint8_t>(text[i]));
    for (int row = 0; row < 8; ++row) {
      for (int bit = 0; bit < 8; ++bit) {
        // The high bit is the leftmost pixel: a row of 0xC0 inks columns 0 and 1 and leaves 2 to 7
        // to the ground.
        const bool on = rows[row] & (0x80 >> bit);
        if (on || ground.a != 0) point(x + 8 * static_cast<int>(i) + bit, y + row, on ? colour : ground);
      }
    }
  }
}

// The mask keeps a pixel value of 16 or more from reading past the 16 colours.
void Canvas::picture(int x, int y, const IndexedPicture& picture, const std::array<Rgba, 16>& colours, int scale) {
  for (int row = 0; row < picture.height; ++row)
    for (int column = 0; column < picture.width; ++column)
      fill(x + column * scale, y + row * scale, scale, scale, colours[picture.at(column, row) & 15]);
}

}  // namespace tools
