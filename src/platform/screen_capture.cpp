/*
 * Turns the display memory into an RGB picture, for text or graphics according to the video mode.
 * Both ways set the picture's size first, because putPixel() works out each position from the
 * width. They look colours up through the palette registers, so a palette change shows in the
 * picture. The display memory is only read.
 */
#include <algorithm>

#include "platform/display.h"
#include "platform/font/character_rom.h"

namespace pc {
namespace {

constexpr int kTextCellWidth = 8;
constexpr int kTextCellHeight = 16;  // the 8x8 glyph, each row shown twice

void putPixel(Screenshot& out, int x, int y, Rgb colour) {
  // Three bytes a pixel, row by row. Nothing here sizes the buffer, so it must already have room
  // for the picture.
  uint8_t* pixel = &out.rgb[(static_cast<std::size_t>(y) * out.width + x) * 3];
  pixel[0] = colour.r;
  pixel[1] = colour.g;
  pixel[2] = colour.b;
}

void captureGraphics(const DisplayMemory& memory, Screenshot& out) {
  out.width = kScreenWidth;
  out.height = kScreenHeight;
  std::array<Rgb, 16> colours;
  for (int i = 0; i < 16; ++i) colours[i] = egaColour(memory.palette[i]);
  // The clamp keeps a page number out of range from indexing past the pages.
  const Page& page = memory.pages[std::clamp(memory.shownPage, 0, kPageCount - 1)];
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) putPixel(out, x, y, colours[page[y * kScreenWidth + x] & 15]);
  }
}

// Text colours pass through the palette registers too, as on the EGA; after
// a mode set these are the CGA colours of textColour().
void captureText(const DisplayMemory& memory, Screenshot& out, bool blinkPhaseOn) {
  out.width = kTextColumns * kTextCellWidth;
  out.height = kTextRows * kTextCellHeight;
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const TextCell& cell = memory.text[row * kTextColumns + column];
      Rgb foreground = egaColour(memory.palette[cell.attribute & 15]);
      // Attribute 9Eh, for example, is colour 14 on colour 1, blinking: bit 7 is the blink and not
      // part of the background.
      Rgb background = egaColour(memory.palette[(cell.attribute >> 4) & 7]);
      bool hidden = (cell.attribute & 0x80) && !blinkPhaseOn;
      const uint8_t* glyph = characterGlyph(cell.character);
      for (int y = 0; y < kTextCellHeight; ++y) {
        // A hidden character leaves its cell in the background colour.
        uint8_t bits = hidden ? 0 : glyph[y / 2];
        for (int x = 0; x < kTextCellWidth; ++x) {
          // The highest bit is the leftmost pixel.
          bool lit = bits & (0x80 >> x);
          putPixel(out, column * kTextCellWidth + x, row * kTextCellHeight + y, lit ? foreground : background);
        }
      }
    }
  }
}

}  // namespace

void captureScreen(Screenshot& out, bool blinkPhaseOn) {
  const DisplayMemory& memory = display();
  if (memory.videoMode == kTextVideoMode) {
    captureText(memory, out, blinkPhaseOn);
  } else {
    captureGraphics(memory, out);
  }
}

}  // namespace pc
