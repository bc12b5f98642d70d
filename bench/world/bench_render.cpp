// One frame of a level that scrolls every frame on both axes, with and
// without a backdrop, and of a shipped level with a backdrop walked along
// its ground, against a plain memcpy of the bytes that frame copies, in the
// same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "kits/graphics/graphics.h"
#include "level_file.h"
#include "memcpy_baseline.h"
#include "platform/display.h"
#include "play/game_loop.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "records/sprites.h"
#include "run_times.h"
#include "text_source.h"
#include "world/hero_sprites.h"
#include "world/render_frame.h"
#include "world/view_tiles.h"

namespace {

constexpr int kWindowBytes = 288 * 152;
constexpr int kTileBytes = 16 * 16;
constexpr int kScreenFrameBytes = 320 * 32 + 2 * 16 * 168 + 320 * 16;
constexpr int kSpriteBytes = 2 * (24 * 32 + 4 * 24 * 24);  // mask and picture of the hero and four Murkles
constexpr int kLastView = 100 - 19;                        // the view walks diagonally from (1, 1) to here

bool hasTile(int column, int row) { return tileSheetX(column, row) >= 0; }

// The bytes of the frames the benchmark draws, on average over its walk:
// without a backdrop the window shifted and copied back to page 2, the new
// column and row of tiles; with one the whole backdrop and every tile in
// view. Both with the sprites and the status bar and borders.
int averageFrameBytes(bool backdrop) {
  long tiles = 0;
  for (int view = 1; view <= kLastView; ++view) {
    const int half = view % 2, left = view / 2, top = view / 2;
    for (int row = top; row <= top + 9; ++row)
      for (int column = left; column <= left + 17 + half; ++column) {
        const bool newColumn = column == left + 17 + half, newRow = row == top + 9;
        if (hasTile(column, row) && (backdrop || newColumn || newRow)) ++tiles;
      }
  }
  const long perFrame = (backdrop ? 320 * 200 : 2 * kWindowBytes) + kScreenFrameBytes + kSpriteBytes;
  return static_cast<int>(perFrame + tiles * kTileBytes / kLastView);
}

void solidSprite(SpriteCut& sprite, int width, int height, int colour) {
  gfx::createBuffer(sprite.picture, width, height);
  gfx::clearBuffer(sprite.picture, colour);
  gfx::createBuffer(sprite.mask, width, height);
}

// The largest level there is, tiles everywhere but a few, a hero and four Murkles in view.
void prepareLevel(bool backdrop) {
  gfx::resetGraphicsKit();
  gfx::setModeCheck(false);
  std::mt19937 random(1);
  for (pc::Page& page : pc::displayToChange().pages)
    for (uint8_t& pixel : page) pixel = random() % 16;
  ResidentMemory& memory = residentMemory;
  for (auto& plane : memory.tilePlanes)
    for (auto& column : plane)
      if (!column) column = allocateBlock(kGridBlockSize);
  for (auto& column : memory.cellColumns)
    if (!column) column = allocateBlock(kGridBlockSize);
  levelWidth = kGridCellColumns;
  levelHeight = kGridCellRows;
  for (int column = 0; column < kGridTileColumns; ++column)
    for (int row = 0; row < kGridTileRows; ++row)
      setTileValue(column, row, random() % 9 == 0 ? kNoTileValue : static_cast<uint8_t>(random() % 240));
  dropPicture = backdrop ? 1 : 0;
  backgroundColour = 0;
  scrollX = scrollY = 0;
  drawnPage = 0;
  heroVisible = 1;
  for (SpriteCut& frame : heroSprites) solidSprite(frame, 24, 32, 14);
  for (SpriteCut& murkle : tileSprites) solidSprite(murkle, 24, 24, 5);
  murkleCount = 4;
  for (int i = 0; i < murkleCount; ++i) MurkleTable[i] = {};
}

void renderScrolling(benchmark::State& state) {
  prepareLevel(state.range(0) != 0);
  for (auto _ : state) {
    if (scrollY >= kLastView) scrollX = scrollY = 0;
    heroX = 152;  // right of the centre and below the lowest line: the view moves down and right
    heroY = 140;
    for (int i = 0; i < murkleCount; ++i) {
      MurkleTable[i].column = static_cast<int16_t>(scrollX + 6 + 7 * i);
      MurkleTable[i].row = static_cast<int16_t>(scrollY + 12);
    }
    renderFrame();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * averageFrameBytes(state.range(0) != 0));
}
BENCHMARK(renderScrolling)->Name("renderFrame/shiftedAndPatched")->Arg(0);
BENCHMARK(renderScrolling)->Name("renderFrame/overBackdrop")->Arg(1);

// The shipped level's tiles in the grids; the view walks along its ground,
// one cell a frame, from its left end to its right and back to the start.
struct ShippedWalk {
  int lastScrollX = 0, scrollY = 0;
};

ShippedWalk prepareShippedLevel() {
  prepareLevel(true);
  const tools::LevelFile level = tools::decodeLevelFile(tools::readBinaryFile(LQ_BACKDROP_LEVEL), LQ_BACKDROP_LEVEL);
  for (int column = 0; column < kGridTileColumns; ++column)
    for (int row = 0; row < kGridTileRows; ++row)
      setTileValue(column, row, column < level.width && row < level.height ? level.tileAt(column, row) : kNoTileValue);
  levelWidth = static_cast<int16_t>(level.cellColumns());
  levelHeight = static_cast<int16_t>(level.cellRows());
  dropPicture = static_cast<int16_t>(level.dropPicture);
  return {levelWidth - kViewColumns, levelHeight - kViewRows};
}

int shippedFrameBytes(const ShippedWalk& walk) {
  long tiles = 0;
  for (int x = 0; x <= walk.lastScrollX; ++x)
    for (int row = walk.scrollY / 2; row <= walk.scrollY / 2 + 9 + walk.scrollY % 2; ++row)
      for (int column = x / 2; column <= x / 2 + 17 + x % 2; ++column)
        if (column < levelWidth / 2 && row < levelHeight / 2 && hasTile(column, row)) ++tiles;
  return static_cast<int>(320 * 200 + kScreenFrameBytes + kSpriteBytes + tiles * kTileBytes / (walk.lastScrollX + 1));
}

void renderShippedBackdrop(benchmark::State& state) {
  const ShippedWalk walk = prepareShippedLevel();
  for (auto _ : state) {
    scrollX = static_cast<int16_t>(scrollX >= walk.lastScrollX ? 0 : scrollX + 1);
    scrollY = static_cast<int16_t>(walk.scrollY);
    heroX = 144;  // where the view stays put
    heroY = 120;
    renderFrame();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * shippedFrameBytes(walk));
}
BENCHMARK(renderShippedBackdrop)->Name("renderFrame/shippedBackdrop");

}  // namespace

int main(int argc, char** argv) {
  // The memcpy bounds need the level's tiles to count the bytes.
  prepareLevel(false);
  benchmark::RegisterBenchmark("memcpy/shiftedAndPatched", memcpyBytes)->Arg(averageFrameBytes(false));
  benchmark::RegisterBenchmark("memcpy/overBackdrop", memcpyBytes)->Arg(averageFrameBytes(true));
  const int shippedBytes = shippedFrameBytes(prepareShippedLevel());
  benchmark::RegisterBenchmark("memcpy/shippedBackdrop", memcpyBytes)->Arg(shippedBytes);
  // Each frame's time over the time of a memcpy of its bytes.
  RunTimes times;
  return runBenchmarks(argc, argv, times, [&] {
    std::printf("\nrenderFrame over memcpy of the same bytes, this run (target <= 3):\n");
    for (const char* mode : {"shiftedAndPatched", "overBackdrop", "shippedBackdrop"}) {
      const std::string frameName = std::string("renderFrame/") + mode, copyName = std::string("memcpy/") + mode;
      if (!times.measured({frameName, copyName}, std::string("  ") + mode)) continue;
      const double frame = times.secondsOf(frameName);
      const double copy = times.secondsOf(copyName);
      std::printf("  %-18s %8.0f ns = %5.2f x %8.0f ns\n", mode, frame * 1e9, frame / copy, copy * 1e9);
    }
  });
}
