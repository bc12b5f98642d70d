#pragma once
// The palette record setPalette loads: the 16 colour registers and the
// border register, 6-bit EGA values (bit 5 secondary red, 4 secondary green,
// 3 secondary blue, 2 red, 1 green, 0 blue). The game keeps it in 40-byte
// records and steps through their bytes in its fades; only the first 17
// reach the display.
#include <array>
#include <cstdint>

#include "platform/display.h"

namespace gfx {

constexpr int kDisplayPaletteBytes = 40;
constexpr int kPaletteRegisterCount = 17;
using DisplayPalette = std::array<uint8_t, kDisplayPaletteBytes>;

// A picture's 16 colours as its file holds them, 8 bits a component.
using PictureColours = std::array<pc::Rgb, 16>;

// One register value from 8-bit components: level = component div 64;
// level 1 sets the secondary bit, 2 the primary bit, 3 both.
uint8_t egaRegisterFromRgb(pc::Rgb colour);
// The 16 colour registers from the picture's colours, border 0; bytes past
// the 17 registers are left as they are.
void fillDisplayPalette(const PictureColours& colours, DisplayPalette& palette);

}  // namespace gfx
