/*
 * Holds the one display memory and hands it out in two ways: read-only, or for writing with a
 * change counter stepped on. Mode sets and resets go through the writing path, so they count as
 * changes too. The colour functions turn 6-bit register values into RGB.
 */
#include "platform/display.h"

#include <string>

#include "platform/inspect.h"
#include "platform/machine_internal.h"

namespace pc {
namespace {

// What the EGA BIOS loads at power-on and at every mode set: the CGA
// colours, with colour 6 as brown rather than dark yellow.
constexpr std::array<uint8_t, kPaletteRegisters> kDefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7, 56,
                                                                    57, 58, 59, 60, 61, 62, 63, 0};

DisplayMemory powerOnDisplay() {
  DisplayMemory memory;
  memory.palette = kDefaultPalette;
  return memory;
}

std::string paletteText() {
  std::string text;
  for (uint8_t value : display().palette) {
    if (!text.empty()) text += ',';
    text += std::to_string(value);
  }
  return text;
}

uint64_t changes = 0;

DisplayMemory& displayMemory() {
  // Built on first use, so it is ready even for a caller that runs during static initialisation.
  static DisplayMemory memory = powerOnDisplay();
  return memory;
}

}  // namespace

const DisplayMemory& display() { return displayMemory(); }

DisplayMemory& displayToChange() {
  ++changes;
  return displayMemory();
}

uint64_t displayChanges() { return changes; }

// Bypasses displayToChange on purpose: a refresh alone must not count as a new picture.
void countDisplayRefresh() { ++displayMemory().refreshCount; }

// The refresh count goes back to 0 with the rest, but the change counter lives outside the memory
// and goes on growing.
void resetDisplay() { displayToChange() = powerOnDisplay(); }

// The video mode, text attribute and refresh count stay as they are; cleared cells get attribute
// 0x07.
void resetDisplayModeState(bool clearMemory) {
  DisplayMemory& memory = displayToChange();
  memory.palette = kDefaultPalette;
  memory.shownPage = 0;
  memory.cursorRow = 0;
  memory.cursorColumn = 0;
  if (clearMemory) {
    memory.text.fill(TextCell{});
    for (Page& page : memory.pages) page.fill(0);
  }
}

Rgb egaColour(uint8_t registerValue) {
  auto level = [registerValue](int primaryBit, int secondaryBit) {
    int value = 0;
    if (registerValue & (1 << primaryBit)) value += 0xAA;
    if (registerValue & (1 << secondaryBit)) value += 0x55;
    return static_cast<uint8_t>(value);
  };
  // Register value 20 has bits 2 and 4 set: red 0xAA, green 0x55, blue 0, which is brown.
  return Rgb{level(2, 5), level(1, 4), level(0, 3)};
}

// Reads the default palette, so palette changes by the program do not reach these colours.
Rgb textColour(int index) { return egaColour(kDefaultPalette[index & 15]); }

void inspectDisplay() {
  inspectNumber("shownPage", [] { return display().shownPage; });
  inspectNumber("videoMode", [] { return display().videoMode; });
  inspectText("palette", paletteText);
  inspectNumber("refreshCount", [] { return display().refreshCount; });
}

}  // namespace pc
