/*
 * Draws text as 8 by 8 glyphs straight into the current draw target, clipping pixel by pixel.
 * Colours and transparency come from the shared graphics state, so selectFont affects later
 * drawText calls.
 */
#include "kits/graphics/graphics.h"
#include "kits/graphics/surface.h"
#include "platform/font/character_rom.h"

namespace gfx {

void selectFont(int transparency) { graphicsState().transparentText = transparency != kOpaqueText; }

int drawText(int x, int y, const char* text) {
  const Surface target = drawTarget();
  if (!target.valid() || text == nullptr || !reasonable(x) || !reasonable(y)) return 1;
  if (!pixelsDrawn()) return 0;
  const GraphicsState& state = graphicsState();
  for (; *text != '\0' && x < target.width; ++text, x += 8) {
    // The cast keeps character codes above 127 from turning negative where char is signed.
    const uint8_t* glyph = pc::characterGlyph(static_cast<uint8_t>(*text));
    for (int row = 0; row < 8; ++row) {
      const int py = y + row;
      if (py < 0 || py >= target.height) continue;
      uint8_t* pixels = target.row(py);
      for (int column = 0; column < 8; ++column) {
        const int px = x + column;
        if (px < 0 || px >= target.width) continue;
        // The top bit is the leftmost pixel: column 2 tests 0x20.
        if (glyph[row] & (0x80 >> column))
          pixels[px] = state.colour;
        else if (!state.transparentText)
          pixels[px] = state.backColour;
      }
    }
  }
  return 0;
}

}  // namespace gfx
