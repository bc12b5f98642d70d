#pragma once
// What start-up allocates and loads once for the whole run: the two
// libraries, the fixed memory blocks, the grids and the resident buffers.
#include <array>
#include <cstdint>
#include <memory>

#include "kits/graphics/graphics.h"

extern gfx::LibraryHandle pictureLibrary;  // "lq3.2": word pictures
extern gfx::LibraryHandle mainLibrary;     // "lq3.1": every other picture
extern gfx::DisplayPalette gamePalette;    // the palette of the static sheet once start-up is done

constexpr int kPictureDirectorySize = 10000;
constexpr int kKitWorkBufferSize = 20000;
constexpr int kScratchBufferSize = 1400;
constexpr int kDemoInputSize = 4000;
constexpr int kTileColumns = 111;
constexpr int kCellColumns = 222;
constexpr int kGridBlockSize = 100;

struct ResidentMemory {
  std::unique_ptr<uint8_t[]> pictureDirectory;  // the word-picture library's directory window
  std::unique_ptr<uint8_t[]> kitWork;           // decoding scratch of the graphics kit
  std::unique_ptr<uint8_t[]> scratch;           // scratchBuffer
  std::unique_ptr<uint8_t[]> demoInput;
  std::array<std::array<std::unique_ptr<uint8_t[]>, kTileColumns>, 2> tilePlanes;  // TileGrid x and y
  std::array<std::unique_ptr<uint8_t[]>, kCellColumns> cellColumns;                // CellGrid
};
extern ResidentMemory residentMemory;

// One block of `size` bytes, zeroed; null when memory is short.
std::unique_ptr<uint8_t[]> allocateBlock(std::size_t size);

struct ResidentBuffers {
  gfx::KitBuffer sparkle;                       // 80x40, the courier's sign
  gfx::KitBuffer letterWork;                    // 16x16, letters put into the status bar
  gfx::KitBuffer letterSheet, letterMask;       // the letter images from "font.lq"
  gfx::KitBuffer statusLine;                    // 320x16, the blank bottom line of the static sheet
  gfx::KitBuffer soundPanel;                    // 128x80
  gfx::KitBuffer lifterDown, lifterUp;          // 64x64 and 72x72
  gfx::KitBuffer lifterDownMask, lifterUpMask;  // made with them when the figure is chosen
  gfx::KitBuffer keyboardTitle;                 // 146x26 from the menu picture
  gfx::KitBuffer difficultyTitle;               // 146x26 from the menu picture
};
extern ResidentBuffers residentBuffers;

void resetResident();
void inspectResident();
