#pragma once
// The pictures the window test shows. In graphics mode four stripes over a
// band, in colours of a palette unlike the default one; in text mode blank
// cells of two background colours. Either way a border colour of its own.
#include "platform/display.h"

constexpr int kWindowWidth = 800, kWindowHeight = 600;  // the picture fits twice, with a margin
constexpr int kStripeRows = 100;                        // the stripes fill the top half, the band the bottom
constexpr uint8_t kStripeColours[4] = {0x01, 0x02, 0x04, 0x3F};
constexpr uint8_t kBandColour = 0x3E;
constexpr uint8_t kBorderColour = 0x05;

inline void drawTestPattern(pc::DisplayMemory& memory) {
  memory.videoMode = pc::kEgaVideoMode;
  memory.shownPage = 3;
  for (int i = 0; i < 4; ++i) memory.palette[9 + i] = kStripeColours[i];
  memory.palette[2] = kBandColour;
  memory.palette[pc::kBorderRegister] = kBorderColour;
  pc::Page& page = memory.pages[3];
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    for (int x = 0; x < pc::kScreenWidth; ++x) page[y * pc::kScreenWidth + x] = y < kStripeRows ? 9 + x / 80 : 2;
  }
}

// A block of the first stripe's colour laid over the band later, in rows
// the window has drawn already.
constexpr int kPatchTop = 120, kPatchBottom = 129, kPatchRight = 159;

inline void drawPatch(pc::DisplayMemory& memory) {
  for (int y = kPatchTop; y <= kPatchBottom; ++y) {
    for (int x = 0; x <= kPatchRight; ++x) memory.pages[3][y * pc::kScreenWidth + x] = 9;
  }
}

constexpr int kTextSplitRow = 12;  // blue cells above, red from here down
constexpr uint8_t kUpperAttribute = 0x1F, kLowerAttribute = 0x4E;

inline void drawTextPattern(pc::DisplayMemory& memory) {
  memory.videoMode = pc::kTextVideoMode;
  memory.palette[pc::kBorderRegister] = kBorderColour;
  for (int row = 0; row < pc::kTextRows; ++row) {
    for (int column = 0; column < pc::kTextColumns; ++column)
      memory.text[row * pc::kTextColumns + column] = {' ', row < kTextSplitRow ? kUpperAttribute : kLowerAttribute};
  }
  memory.cursorRow = pc::kTextRows - 1;
  memory.cursorColumn = pc::kTextColumns - 1;
}
