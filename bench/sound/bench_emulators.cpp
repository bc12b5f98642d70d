// What a second of our first song costs on each of the sound library's OPL2
// emulators (the library's own player driving it), and on the kit's own
// OPL2, against Nuked's, whose samples the kit's makes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "opl_render.h"
#include "run_times.h"

namespace {

const std::vector<uint8_t>& firstSong() {
  static const std::vector<uint8_t> song = [] {
    std::ifstream file(LQ_FIRST_SONG, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }();
  return song;
}

void secondOfSong(benchmark::State& state, const std::string& emulator) {
  for (auto _ : state) benchmark::DoNotOptimize(renderSong(emulator, firstSong(), 1.0).data());
  state.counters["coreFraction"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<OplEmulator> emulators = {kitsEmulator()};
  emulators.insert(emulators.end(), oplEmulators().begin(), oplEmulators().end());
  for (const OplEmulator& emulator : emulators)
    benchmark::RegisterBenchmark((std::string("secondOfSong/") + emulator.name).c_str(), secondOfSong,
                                 std::string(emulator.name))
        ->Unit(benchmark::kMillisecond);
  RunTimes times(RunTimes::Clock::cpu);
  return runBenchmarks(argc, argv, times, [&] {
    std::printf("\nA second of the first song over Nuked's, this run:\n");
    for (const OplEmulator& emulator : emulators) {
      const std::string name = std::string("secondOfSong/") + emulator.name;
      if (!times.measured({name, "secondOfSong/CNemuopl"}, "  " + name)) continue;
      std::printf("  %-10s %6.2f ms = %5.2f x CNemuopl  (%s)\n", emulator.name, times.secondsOf(name) * 1e3,
                  times.secondsOf(name) / times.secondsOf("secondOfSong/CNemuopl"), emulator.description);
    }
  });
}
