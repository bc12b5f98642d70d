// The window's picture of a graphics page: straight through the palette, or
// by way of the screen capture (RGB bytes first, then pixels), which the
// text screen takes; and its enlargement into a window three times the
// size, square or 4:3, against a memcpy of the window's bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "memcpy_baseline.h"
#include "platform/display.h"
#include "platform/sdl/sdl_pixels.h"
#include "platform/sdl/sdl_scaler.h"
#include "run_times.h"

namespace {

void fillPage() {
  pc::resetDisplay();
  pc::displayToChange().videoMode = pc::kEgaVideoMode;
  pc::Page& page = pc::displayToChange().pages[0];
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

void enlarge(benchmark::State& state, bool aspect) {
  fillPage();
  pc::ArgbPicture picture;
  pc::pictureOfGraphicsPage(pc::display(), picture);
  const int height = aspect ? 720 : 600;
  const pc::PictureLayout layout = pc::placePicture(960, height, 320, 200, aspect, 0);
  std::vector<uint32_t> window(960 * static_cast<std::size_t>(height));
  pc::PictureScaler scaler;
  for (auto _ : state) {
    scaler.draw(picture, layout, window.data(), 960);
    benchmark::DoNotOptimize(window.data());
  }
}
BENCHMARK_CAPTURE(enlarge, square, false)->Name("enlarge/square960x600");
BENCHMARK_CAPTURE(enlarge, fourToThree, true)->Name("enlarge/fourToThree960x720");
BENCHMARK(memcpyBytes)->Name("memcpy/window960x600")->Arg(960 * 600 * 4);
BENCHMARK(memcpyBytes)->Name("memcpy/window960x720")->Arg(960 * 720 * 4);

}  // namespace

int main(int argc, char** argv) {
  RunTimes times;
  return runBenchmarks(argc, argv, times, [&] {
    std::printf("\nEnlargement over memcpy of the window's bytes, this run:\n");
    for (auto [what, base] : {std::pair{"enlarge/square960x600", "memcpy/window960x600"},
                              std::pair{"enlarge/fourToThree960x720", "memcpy/window960x720"}}) {
      if (!times.measured({what, base}, std::string("  ") + what)) continue;
      std::printf("  %-28s %8.0f us = %5.2f x memcpy\n", what, times.secondsOf(what) * 1e6,
                  times.secondsOf(what) / times.secondsOf(base));
    }
  });
}
