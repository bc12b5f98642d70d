// The window's picture of a graphics page: straight through the palette, or
// by way of the screen capture (RGB bytes first, then pixels), which the
// text screen takes.
#include <benchmark/benchmark.h>

#include "platform/display.h"
#include "platform/sdl/sdl_pixels.h"

namespace {

void fillPage() {
  pc::resetDisplay();
  pc::display().videoMode = pc::kEgaVideoMode;
  pc::Page& page = pc::display().pages[0];
  for (int i = 0; i < pc::kPageSize; ++i) page[i] = static_cast<uint8_t>(i * 7 % 16);
}

void pageThroughPalette(benchmark::State& state) {
  fillPage();
  pc::ArgbPicture picture;
  for (auto _ : state) {
    pc::pictureOfGraphicsPage(pc::display(), picture);
    benchmark::DoNotOptimize(picture.pixels.data());
  }
}
BENCHMARK(pageThroughPalette);

void pageThroughScreenCapture(benchmark::State& state) {
  fillPage();
  pc::ArgbPicture picture;
  for (auto _ : state) {
    pc::pictureOfScreen(true, picture);
    benchmark::DoNotOptimize(picture.pixels.data());
  }
}
BENCHMARK(pageThroughScreenCapture);

}  // namespace

BENCHMARK_MAIN();
