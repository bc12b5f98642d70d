/*
 * Sets up the tables that say where the sprites are cut from. The definitions and resetSprites
 * call the same start functions, so their values cannot drift apart. Only places and sizes are
 * filled in here; picture and mask stay as a new SpriteCut has them.
 */
#include "records/sprites.h"

#include "platform/inspect.h"
#include "records/pages.h"

bool startUpDone = false;

namespace {

// Both corners belong to the sprite, hence the + 1: 0,0 to 47,71 is 48 wide and 72 high.
SpriteCut cut(int x1, int y1, int x2, int y2, int sourcePage = page::kBackground) {
  SpriteCut s;
  s.x1 = static_cast<int16_t>(x1);
  s.y1 = static_cast<int16_t>(y1);
  s.x2 = static_cast<int16_t>(x2);
  s.y2 = static_cast<int16_t>(y2);
  s.width = static_cast<int16_t>(x2 - x1 + 1);
  s.height = static_cast<int16_t>(y2 - y1 + 1);
  s.page = static_cast<int16_t>(sourcePage);
  return s;
}

std::array<SpriteCut, 12> startLarge() {
  return {cut(0, 0, 47, 71),      cut(48, 0, 103, 63), cut(104, 0, 151, 63),  cut(160, 0, 207, 63),
          cut(208, 0, 263, 63),   cut(0, 80, 55, 143), cut(64, 72, 127, 135), cut(128, 72, 191, 135),
          cut(192, 72, 279, 135), cut(0, 0, 87, 63),   cut(88, 0, 175, 63),   cut(184, 0, 255, 79)};
}

std::array<SpriteCut, 9> startTall() {
  return {cut(0, 80, 31, 119),    cut(32, 80, 63, 119),   cut(64, 80, 95, 135),
          cut(96, 80, 127, 151),  cut(128, 80, 159, 159), cut(160, 80, 191, 167),
          cut(192, 80, 223, 167), cut(224, 80, 255, 103), cut(256, 80, 295, 119)};
}

std::array<SpriteCut, 3> startSmall() { return {cut(304, 16, 319, 39), cut(304, 0, 319, 15), cut(288, 0, 303, 15)}; }

// Two rows of eight, 24 pixels apart: tile 9 starts at x 16 + 24 * 1 = 40, y 144. Tile 11 has its
// x2 moved after cut, so its width stays 24 while its corners span 88 to 131.
std::array<SpriteCut, 16> startTiles() {
  std::array<SpriteCut, 16> tiles;
  for (int i = 0; i < 16; ++i) {
    int x1 = 16 + 24 * (i % 8);
    int y1 = i < 8 ? 120 : 144;
    tiles[i] = cut(x1, y1, x1 + 23, y1 + 23, page::kStaticSheet);
  }
  // This one is wider on the sheet; only its left 24 columns fit the buffer.
  tiles[11].x2 = 131;
  return tiles;
}

}  // namespace

std::array<SpriteCut, 12> largeSprites = startLarge();
std::array<SpriteCut, 9> tallSprites = startTall();
std::array<SpriteCut, 3> smallSprites = startSmall();
std::array<SpriteCut, 16> tileSprites = startTiles();

void inspectSprites() {
  pc::inspectNumber("startUpDone", [] { return startUpDone ? 1 : 0; });
}

void resetSprites() {
  startUpDone = false;
  largeSprites = startLarge();
  tallSprites = startTall();
  smallSprites = startSmall();
  tileSprites = startTiles();
}
