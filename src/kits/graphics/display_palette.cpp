/*
 * Reduces 8-bit colour components to 6-bit EGA register values, two bits for each component.
 */
#include "kits/graphics/display_palette.h"

namespace gfx {

namespace {

uint8_t componentBits(uint8_t component, uint8_t primaryBit, uint8_t secondaryBit) {
  switch (component / 64) {
    case 1:
      return secondaryBit;
    case 2:
      return primaryBit;
    case 3:
      return primaryBit | secondaryBit;
    default:
      return 0;
  }
}

}  // namespace

// Each component falls into one of four steps of 64: the colour 170, 85, 0 gives 04h, 10h and 0,
// together 14h.
uint8_t egaRegisterFromRgb(pc::Rgb colour) {
  return componentBits(colour.r, 0x04, 0x20) | componentBits(colour.g, 0x02, 0x10) |
         componentBits(colour.b, 0x01, 0x08);
}

void fillDisplayPalette(const PictureColours& colours, DisplayPalette& palette) {
  for (int i = 0; i < 16; ++i) palette[i] = egaRegisterFromRgb(colours[i]);
  palette[pc::kBorderRegister] = 0;
}

}  // namespace gfx
