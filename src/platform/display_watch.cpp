// What the last display refresh showed, so a real-time host is woken for a
// refresh only when the picture has changed since.
#include <algorithm>
#include <memory>

#include "platform/display.h"
#include "platform/machine_internal.h"

namespace pc {
namespace {

struct Shown {
  uint8_t videoMode = 0xFF;  // none yet
  std::array<uint8_t, kPaletteRegisters> palette{};
  Page page{};
  std::array<TextCell, kTextColumns * kTextRows> text{};
};

Shown& shown() {
  static const auto picture = std::make_unique<Shown>();
  return *picture;
}

const Page& displayedPage(const DisplayMemory& memory) {
  return memory.pages[std::clamp(memory.shownPage, 0, kPageCount - 1)];
}

bool sameCells(const TextCell& a, const TextCell& b) {
  return a.character == b.character && a.attribute == b.attribute;
}

}  // namespace

bool displayChangedSinceRefresh() {
  const DisplayMemory& memory = display();
  const Shown& last = shown();
  if (memory.videoMode != last.videoMode || memory.palette != last.palette) return true;
  if (memory.videoMode != kTextVideoMode) return displayedPage(memory) != last.page;
  // Blinking text changes by itself.
  return !std::equal(memory.text.begin(), memory.text.end(), last.text.begin(), sameCells) ||
         std::any_of(memory.text.begin(), memory.text.end(),
                     [](const TextCell& cell) { return cell.attribute & 0x80; });
}

void displayRefreshed() {
  const DisplayMemory& memory = display();
  Shown& last = shown();
  last.videoMode = memory.videoMode;
  last.palette = memory.palette;
  if (memory.videoMode != kTextVideoMode) {
    last.page = displayedPage(memory);
  } else {
    last.text = memory.text;
  }
}

void resetDisplayWatch() { shown().videoMode = 0xFF; }

}  // namespace pc
