// What the last display refresh showed, so a real-time host is woken for a
// refresh only when the picture has changed since. The pixels are compared
// only when the display memory has been taken to change since the last
// look: a still picture between two frames costs nothing to watch.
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

// The last look: the count of changes it saw, and what it found.
struct Look {
  bool valid = false;
  uint64_t changes = 0;
  bool changed = false;
};
Look lastLook;

bool comparedChanged() {
  const DisplayMemory& memory = display();
  const Shown& last = shown();
  if (memory.videoMode != last.videoMode || memory.palette != last.palette) return true;
  if (memory.videoMode != kTextVideoMode) return displayedPage(memory) != last.page;
  // Blinking text changes by itself.
  return !std::equal(memory.text.begin(), memory.text.end(), last.text.begin(), sameCells) ||
         std::any_of(memory.text.begin(), memory.text.end(),
                     [](const TextCell& cell) { return cell.attribute & 0x80; });
}

}  // namespace

bool displayChangedSinceRefresh() {
  const uint64_t changes = displayChanges();
  if (!lastLook.valid || lastLook.changes != changes) lastLook = Look{true, changes, comparedChanged()};
  return lastLook.changed;
}

void displayRefreshed() {
  const DisplayMemory& memory = display();
  Shown& last = shown();
  lastLook = Look{true, displayChanges(), false};
  last.videoMode = memory.videoMode;
  last.palette = memory.palette;
  if (memory.videoMode != kTextVideoMode) {
    last.page = displayedPage(memory);
  } else {
    last.text = memory.text;
    lastLook.valid = false;  // blinking text changes by itself
  }
}

void resetDisplayWatch() {
  shown().videoMode = 0xFF;
  lastLook.valid = false;
}

}  // namespace pc
