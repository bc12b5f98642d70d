#include "records/resident.h"

#include <new>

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
