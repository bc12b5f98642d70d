// The kit's hot paths against a plain memcpy of the same bytes in the same
// run: the play-window copy the renderer makes every frame, a sprite put,
// and decoding a full-screen picture.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "kits/graphics/graphics.h"
#include "kits/graphics/pcx_decode.h"
#include "kits/graphics/pcx_encode.h"
#include "memcpy_baseline.h"
#include "platform/display.h"
#include "run_times.h"

namespace {

// The window is the rectangle the copy benchmarks pass with inclusive corners: 303 - 16 + 1 = 288
// wide and 183 - 32 + 1 = 152 high. At a byte a pixel its memcpy baseline moves 43,776 bytes, so
// change the size and those corners together.
constexpr int kWindowWidth = 288, kWindowHeight = 152;

void prepareDisplay() {
  gfx::resetGraphicsKit();
  gfx::setModeCheck(false);  // no BIOS mode switch needed to measure copies
  // The fixed seed gives every benchmark and every run the same pixels, all colours 0 to 15.
  std::mt19937 random(1);
  for (pc::Page& page : pc::displayToChange().pages)
    for (uint8_t& pixel : page) pixel = random() % 16;
}

BENCHMARK(memcpyBytes)->Name("memcpy/playWindow")->Arg(kWindowWidth* kWindowHeight);
// Twice 24 x 32, as a sprite is put in two passes, its mask and then its picture: 1,536 bytes.
BENCHMARK(memcpyBytes)->Name("memcpy/sprite")->Arg(2 * 24 * 32);
BENCHMARK(memcpyBytes)->Name("memcpy/screen")->Arg(pc::kPageSize);

void copyRectWithinPage(benchmark::State& state) {
  prepareDisplay();
  for (auto _ : state) {
    gfx::copyRect(16, 32, 303, 183, 0, 24, 40, 0);  // scrolled by one cell each way: overlapping
    benchmark::ClobberMemory();
  }
}
BENCHMARK(copyRectWithinPage)->Name("copyRect/withinPage");

void copyRectBetweenPages(benchmark::State& state) {
  prepareDisplay();
  for (auto _ : state) {
    // Two different pages, so unlike the scrolling copy no pixel can be overwritten before it is
    // read.
    gfx::copyRect(16, 32, 303, 183, 2, 16, 32, 1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(copyRectBetweenPages)->Name("copyRect/betweenPages");

void putSprite(benchmark::State& state) {
  prepareDisplay();
  gfx::KitBuffer mask, picture;
  gfx::createBuffer(mask, 24, 32);
  gfx::createBuffer(picture, 24, 32);
  for (size_t i = 0; i < mask.pixels.size(); ++i) {
    // Every third pixel is a hole: i = 3 gives picture 0 and mask 15, while i = 16 gives colour 2
    // and mask 0.
    picture.pixels[i] = i % 3 ? static_cast<uint8_t>(1 + i % 15) : 0;
    mask.pixels[i] = i % 3 ? 0 : 15;
  }
  for (auto _ : state) {
    gfx::putImage(mask, 1, 140, 100, 0);
    gfx::putImage(picture, 2, 140, 100, 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(putSprite)->Name("putImage/sprite24x32");

void decodeScreen(benchmark::State& state) {
  // A picture like the game's: areas of one colour broken by detail.
  std::mt19937 random(2);
  std::vector<uint8_t> pixels(pc::kPageSize);
  // Runs of 40 pixels share a colour, with about one pixel in four replaced at random, so the
  // run-length coding meets both long runs and single bytes.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = random() % 4 == 0 ? random() % 16 : (i / 40) % 16;
  gfx::PictureColours colours{};
  const std::vector<uint8_t> file = gfx::encodePcx(pc::kScreenWidth, pc::kScreenHeight, pixels.data(), colours);
  std::vector<uint8_t> target(pc::kPageSize), scratch(20000);
  for (auto _ : state) {
    // Source and stream are made anew so that each pass decodes from the file's first byte; the
    // buffers stay outside the loop to keep their allocation untimed.
    gfx::MemorySource source(file.data(), file.size());
    gfx::ByteStream stream(source, scratch.data(), static_cast<int>(scratch.size()));
    if (gfx::decodePcx(stream, {target.data(), pc::kScreenWidth, pc::kScreenHeight}, 0, 0) != 0)
      state.SkipWithError("decode failed");
    benchmark::ClobberMemory();
  }
  state.counters["fileBytes"] = static_cast<double>(file.size());
}
BENCHMARK(decodeScreen)->Name("pcxDecode/320x200")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  RunTimes times;
  return runBenchmarks(argc, argv, times, [&] {
    const auto ratio = [&](const char* what, const char* base, const char* target) {
      // A filtered or failed run has no time, so leaving here also avoids dividing by a zero
      // baseline.
      if (!times.measured({what, base}, what)) return;
      const double a = times.secondsOf(what) * 1e9, b = times.secondsOf(base) * 1e9;
      std::printf("%-24s %10.1f ns  = %6.2f x %-18s (%s)\n", what, a, a / b, base, target);
    };
    std::printf("\nRatios to memcpy of the same bytes, this run:\n");
    ratio("copyRect/withinPage", "memcpy/playWindow", "target <= 2");
    ratio("copyRect/betweenPages", "memcpy/playWindow", "target <= 2");
    ratio("putImage/sprite24x32", "memcpy/sprite", "no target");
    // The targets are only printed beside the figures; missing one does not change the exit code.
    ratio("pcxDecode/320x200", "memcpy/screen", "target <= 1 ms");
  });
}
