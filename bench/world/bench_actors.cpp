// The actors' turn against the frame drawing in the same run: ten Murkles
// and ten fallers in view, on a level without a backdrop, so that the
// renderer pays its cheaper, incremental background.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "kits/graphics/graphics.h"
#include "levels/difficulty.h"
#include "play/hero_motion.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/random_numbers.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "records/sprites.h"
#include "run_times.h"
#include "world/actors.h"
#include "world/hero_sprites.h"
#include "world/murkles.h"
#include "world/render_frame.h"

namespace {

constexpr int kWidth = 80, kHeight = 40;  // cells
constexpr int kFloor = 30;

void makeSprite(SpriteCut& sprite, int width, int height) {
  gfx::createBuffer(sprite.picture, width, height);
  gfx::createBuffer(sprite.mask, width, height);
  gfx::clearBuffer(sprite.picture, 9);
  sprite.width = static_cast<int16_t>(width);
  sprite.height = static_cast<int16_t>(height);
}

void allocateGrids() {
  for (auto& plane : residentMemory.tilePlanes)
    for (auto& column : plane) column = allocateBlock(kGridBlockSize);
  for (auto& column : residentMemory.cellColumns) column = allocateBlock(kGridBlockSize);
}

// A walled room with a floor, a few ladders and ledges, every tile drawn.
void buildLevel() {
  levelWidth = kWidth;
  levelHeight = kHeight;
  for (int column = 0; column < kWidth / 2; ++column)
    for (int row = 0; row < kHeight / 2; ++row) setTileValue(column, row, static_cast<uint8_t>((column + row) % 200));
  for (int column = 0; column < kWidth; ++column)
    for (int row = 0; row < kHeight; ++row) {
      const bool wall = column < 2 || column >= kWidth - 2 || row >= kFloor;
      const bool ledge = row == 22 && column % 12 < 5;
      const bool ladder = row == 26 && column % 9 == 0;
      setCellCode(column, row, wall || ledge ? 's' : ladder ? 't' : ' ');
    }
  scrollX = 20;
  scrollY = 12;
  heroX = 144;
  heroY = 120;
  heroCol = 38;
  heroRow = kFloor;
  backgroundColour = 1;
  dropPicture = 0;
}

void placeActors() {
  murkleCount = kMaxMurkles;
  for (int i = 0; i < kMaxMurkles; ++i) {
    Murkle& murkle = MurkleTable[i];
    murkle.startColumn = static_cast<int16_t>(22 + 3 * i);
    murkle.startRow = i % 2 ? kFloor : 22;
  }
  placeMurklesAtStarts();
  fallerCount = kMaxFallers;
  for (int i = 0; i < kMaxFallers; ++i)
    FallerTable[i] = Faller{static_cast<int16_t>(24 + 3 * i), 12, kFloor - 1, static_cast<int16_t>(12 + i), 1};
}

void prepare() {
  static bool ready = false;
  if (!ready) {
    gfx::resetGraphicsKit();
    gfx::setModeCheck(false);
    allocateGrids();
    for (SpriteCut& sprite : heroSprites) makeSprite(sprite, 24, 32);
    for (SpriteCut& sprite : tileSprites) makeSprite(sprite, 24, 24);
    for (SpriteCut& sprite : smallSprites) makeSprite(sprite, 16, 16);
    for (SpriteCut& sprite : tallSprites) makeSprite(sprite, 32, 40);
    ready = true;
  }
  GameSettings.difficulty = 2;
  applyDifficulty();
  buildLevel();
  seedRandom(7);
  placeActors();
  heroVisible = 1;
}

// Frames go on from where the last one left the actors; a catch changes
// nothing here, as no level restarts.
void updateActorsFrame(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    updateActors();
    heroCaught = 0;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(updateActorsFrame)->Name("updateActors/tenMurklesTenFallers");

void renderFrameWithActors(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    renderFrame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(renderFrameWithActors)->Name("renderFrame/tenMurklesTenFallers");

}  // namespace

// The actors' share of a frame's work, as measured in this run.
int main(int argc, char** argv) {
  RunTimes times;
  return runBenchmarks(argc, argv, times, [&] {
    if (!times.measured({"updateActors/tenMurklesTenFallers", "renderFrame/tenMurklesTenFallers"},
                        "updateActors over renderFrame"))
      return;
    const double actors = times.secondsOf("updateActors/tenMurklesTenFallers");
    const double frame = times.secondsOf("renderFrame/tenMurklesTenFallers");
    std::printf("updateActors over renderFrame, this run: %.0f ns / %.0f ns = %.3f\n", actors * 1e9, frame * 1e9,
                actors / frame);
  });
}
