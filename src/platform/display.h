#pragma once
// The EGA display memory the program draws into: eight 320x200 pages of
// colour indices, the 17 palette registers and an 80x25 text screen.
#include <array>
#include <cstdint>

namespace pc {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 200;
constexpr int kPageCount = 8;
constexpr int kPageSize = kScreenWidth * kScreenHeight;
constexpr int kTextColumns = 80;
constexpr int kTextRows = 25;
constexpr int kPaletteRegisters = 17;  // 16 colours and the border
constexpr int kBorderRegister = 16;

// BIOS video modes the display knows.
constexpr uint8_t kTextVideoMode = 0x03;
constexpr uint8_t kEgaVideoMode = 0x0D;

using Page = std::array<uint8_t, kPageSize>;  // row-major, one colour 0-15 per pixel

struct TextCell {
  uint8_t character = ' ';
  uint8_t attribute = 0x07;  // low nibble foreground, bits 4-6 background, bit 7 blink
};

struct DisplayMemory {
  std::array<Page, kPageCount> pages{};
  int shownPage = 0;
  std::array<uint8_t, kPaletteRegisters> palette{};  // 6-bit EGA values
  uint8_t videoMode = kTextVideoMode;
  std::array<TextCell, kTextColumns * kTextRows> text{};
  int cursorRow = 0;
  int cursorColumn = 0;
  uint8_t textAttribute = 0x07;  // used by teletype output
  uint32_t refreshCount = 0;     // display refreshes (60 a second) so far
};

// The display memory as the program and the hosts look at it.
const DisplayMemory& display();
// The same memory, to change. Every call counts as a change of the picture,
// whether a pixel then differs or not: a host that shows only new pictures
// looks at the pixels again only after one. A pointer into it is for the
// write at hand; one kept across a wait would draw unseen.
DisplayMemory& displayToChange();
// How often the display memory has been taken to change since the program
// started; it only ever grows.
uint64_t displayChanges();
void resetDisplay();  // power-on state: text mode, default EGA palette, blank pages

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};
// A 6-bit EGA register value as the monitor shows it: primary bit 2/3 of
// full scale, secondary bit 1/3.
Rgb egaColour(uint8_t registerValue);
// The 16 CGA-style text colours (attribute nibbles).
Rgb textColour(int index);

// The screen as the user sees it right now: 320x200 through the palette in
// graphics mode, 640x400 (8x16 glyphs) in text mode. Row-major RGB.
struct Screenshot {
  int width = 0, height = 0;
  std::array<uint8_t, 640 * 400 * 3> rgb{};
};
void captureScreen(Screenshot& out, bool blinkPhaseOn = true);

}  // namespace pc
