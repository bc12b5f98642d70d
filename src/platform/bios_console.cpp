// The BIOS video services: mode set and the teletype text console.
#include <algorithm>
#include <cstring>

#include "platform/bios.h"
#include "platform/machine_internal.h"

namespace pc {
namespace {

// No bounds check here: callers must pass a row of 0-24 and a column of 0-79. Going through
// displayToChange means a lookup counts as a change of the picture, even the one biosReadCell
// makes.
TextCell& cellAt(int row, int column) { return displayToChange().text[row * kTextColumns + column]; }

void scrollUp() {
  auto& text = displayToChange().text;
  // The forward copy is sound although the ranges overlap, because the destination starts before
  // the source. The freed bottom row takes the current text attribute, not the default one.
  std::copy(text.begin() + kTextColumns, text.end(), text.begin());
  std::fill(text.end() - kTextColumns, text.end(), TextCell{' ', display().textAttribute});
}

// The column is left alone, so a line feed alone goes straight down; on the last row the text
// moves up instead of the cursor.
void newLine() {
  DisplayMemory& memory = displayToChange();
  if (memory.cursorRow == kTextRows - 1) {
    scrollUp();
  } else {
    ++memory.cursorRow;
  }
}

}  // namespace

uint8_t biosVideoMode() { return display().videoMode; }

void biosSetVideoMode(uint8_t mode) {
  // 0x8D gives mode 0x0D with the memory kept, 0x0D the same mode with it cleared.
  uint8_t number = mode & 0x7F;
  if (number != kTextVideoMode && number != kEgaVideoMode) return;  // not a mode the adapter has
  displayToChange().videoMode = number;
  resetDisplayModeState((mode & 0x80) == 0);  // bit 7 keeps the display memory
}

TextCell biosReadCell() { return cellAt(display().cursorRow, display().cursorColumn); }

void biosSetCursor(int row, int column) {
  displayToChange().cursorRow = std::clamp(row, 0, kTextRows - 1);
  displayToChange().cursorColumn = std::clamp(column, 0, kTextColumns - 1);
}

void biosSetTextAttribute(uint8_t attribute) { displayToChange().textAttribute = attribute; }

void biosWriteCharacter(char c) {
  DisplayMemory& memory = displayToChange();
  switch (c) {
    case '\r':
      memory.cursorColumn = 0;
      return;
    case '\n':
      newLine();
      return;
    case '\b':
      if (memory.cursorColumn > 0) --memory.cursorColumn;
      return;
    case '\a':
      return;  // the bell is not sounded
    default:
      break;
  }
  cellAt(memory.cursorRow, memory.cursorColumn) = TextCell{static_cast<uint8_t>(c), memory.textAttribute};
  // The wrap happens at once, so the column never rests at 80. A character written at row 24,
  // column 79 scrolls the screen straight away.
  if (++memory.cursorColumn == kTextColumns) {
    memory.cursorColumn = 0;
    newLine();
  }
}

void biosCopyTextImage(const uint8_t* cells, int firstRow, int rows) {
  // Clips to the screen while the source keeps step: firstRow -2 with 5 rows fills rows 0-2 from
  // the image's third row on.
  int first = std::max(firstRow, 0);
  int last = std::min(firstRow + rows, kTextRows);
  for (int row = first; row < last; ++row) {
    const uint8_t* source = cells + (row - firstRow) * kTextColumns * 2;
    for (int column = 0; column < kTextColumns; ++column) {
      cellAt(row, column) = TextCell{source[column * 2], source[column * 2 + 1]};
    }
  }
}

}  // namespace pc
