#include "records/resident.h"

#include <new>
#include <string>

#include "platform/inspect.h"

gfx::LibraryHandle pictureLibrary;
gfx::LibraryHandle mainLibrary;
gfx::DisplayPalette gamePalette{};
ResidentMemory residentMemory;
ResidentBuffers residentBuffers;

std::unique_ptr<uint8_t[]> allocateBlock(std::size_t size) {
  return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[size]());
}

void resetResident() {
  gfx::closeLibrary(pictureLibrary);
  gfx::closeLibrary(mainLibrary);
  pictureLibrary = gfx::LibraryHandle{};
  mainLibrary = gfx::LibraryHandle{};
  gamePalette = {};
  residentMemory = ResidentMemory{};
  residentBuffers = ResidentBuffers{};
}

// The libraries and buffers are pictures and memory, too big for the dump;
// the palette is the game's colours.
void inspectResident() {
  pc::inspectText("gamePalette", [] {
    std::string text;
    for (uint8_t value : gamePalette) text += (text.empty() ? "" : " ") + std::to_string(value);
    return text;
  });
}
