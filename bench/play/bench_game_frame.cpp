// One whole game frame (Zibby's move, the exit and fall tests, what he
// touches, the actors' turn, the drawing and the page shown) on the first
// shipped level, walking him to and fro, against its parts in the same
// run. The counter framesPerSecond is how many such frames one core runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "kits/graphics/graphics.h"
#include "level_file.h"
#include "level_reach.h"
#include "levels/touch_frames.h"
#include "platform/machine.h"
#include "play/game_loop.h"
#include "play/hero_motion.h"
#include "records/action_flags.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/play_state.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "records/sprites.h"
#include "run_times.h"
#include "silent_host.h"
#include "text_source.h"
#include "world/hero_sprites.h"
#include "world/render_frame.h"

namespace {

constexpr int kWalk = 120;  // frames each way: from wall to wall of the ground floor

void makeSprite(SpriteCut& sprite, int width, int height) {
  gfx::createBuffer(sprite.picture, width, height);
  gfx::createBuffer(sprite.mask, width, height);
  gfx::clearBuffer(sprite.picture, 9);
  sprite.width = static_cast<int16_t>(width);
  sprite.height = static_cast<int16_t>(height);
}

// The level as its first load leaves it, without the pictures of its pages.
void loadShippedLevel() {
  const tools::LevelFile level = tools::decodeLevelFile(tools::readBinaryFile(LQ_LEVEL_FILE), LQ_LEVEL_FILE);
  levelcheck::placeLevel(level);
  for (auto& plane : residentMemory.tilePlanes)
    for (auto& column : plane)
      if (!column) column = allocateBlock(kGridBlockSize);
  for (int row = 0; row < level.height; ++row)
    for (int column = 0; column < level.width; ++column) setTileValue(column, row, level.tileAt(column, row));
  int anchors = 0;
  for (int c = 0; c < levelWidth; ++c)
    for (int r = 0; r < levelHeight; ++r)
      if (cellCode(c, r) < kFrameCodes && anchors < kFrameCount)
        FrameAnchors[anchors++] = {static_cast<int16_t>(8 * c), static_cast<int16_t>(8 * r)};
  const int c0 = level.hero.column, r0 = level.hero.row;
  scrollX = static_cast<int16_t>(std::min(std::max(c0 - 18, 0), levelWidth - 37));
  scrollY = static_cast<int16_t>(std::min(std::max(r0 - 11, 0), levelHeight - 20));
  heroX = static_cast<int16_t>((c0 - scrollX) * 8 + 16);
  heroY = static_cast<int16_t>((r0 - scrollY) * 8 + 40);
  heroCol = static_cast<int16_t>(c0 - 1);
  heroRow = static_cast<int16_t>(r0 + 1);
  backgroundColour = static_cast<int16_t>(level.backgroundColour);
  dropPicture = 0;
  murkleCount = 0;
}

void prepare() {
  static bool ready = false;
  if (!ready) {
    static SilentHost host;
    pc::installHost(&host);
    pc::resetMachine();
    gfx::resetGraphicsKit();
    gfx::setModeCheck(false);
    for (SpriteCut& sprite : heroSprites) makeSprite(sprite, 24, 32);
    loadShippedLevel();
    ready = true;
  }
  GameSettings.soundMode = 0;
  heroVisible = 1;
}

// To and fro along the ground floor.
void setKeys(long frame) {
  const bool right = frame / kWalk % 2 == 0;
  ActionFlags.right = right;
  ActionFlags.left = !right;
}

void gameFrame(benchmark::State& state) {
  prepare();
  long frame = 0;
  for (auto _ : state) {
    setKeys(frame++);
    playFrame();
    murkleCount = 0;  // a wrong picture's Murkle would catch him, and no level restarts here
    heroCaught = 0;
    levelStartRequest = 0;
    benchmark::ClobberMemory();
  }
  state.counters["framesPerSecond"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(gameFrame)->Name("gameFrame/whole");

void heroMove(benchmark::State& state) {
  prepare();
  long frame = 0;
  for (auto _ : state) {
    setKeys(frame++);
    moveHero();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(heroMove)->Name("gameFrame/moveHero");

void touch(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    touchFrames();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(touch)->Name("gameFrame/touchFrames");

void render(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    renderFrame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(render)->Name("gameFrame/renderFrame");

}  // namespace

// Each part's share of the whole frame, as measured in this run.
int main(int argc, char** argv) {
  RunTimes times(RunTimes::Clock::cpu);
  return runBenchmarks(argc, argv, times, [&] {
    if (!times.measured({"gameFrame/whole"}, "game frames a second of CPU")) return;
    const double whole = times.secondsOf("gameFrame/whole");
    std::printf("game frames a second of CPU, this run: %.0f (target 20000: %.1f times)\n", 1.0 / whole,
                1.0 / whole / 20000.0);
    for (const char* part : {"gameFrame/moveHero", "gameFrame/touchFrames", "gameFrame/renderFrame"})
      if (times.measured({part}, std::string(part) + " over the whole frame"))
        std::printf("%s over the whole frame: %.3f\n", part, times.secondsOf(part) / whole);
  });
}
