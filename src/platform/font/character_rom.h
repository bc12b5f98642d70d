#pragma once
// The PC's 8x8 character ROM: code page 437, drawn for this game. The graphics
// text uses it as is; the text screen doubles each row to make 8x16 cells.
#include <cstdint>

namespace pc {

// The 8 rows of a character, top row first; bit 7 is the leftmost pixel.
const uint8_t* characterGlyph(uint8_t code);

}  // namespace pc
