// What a second of music costs: the FM card rendering 48,000 samples while
// its song advances 96 ticks. The counter coreFraction is the share of one
// core that one second of sound takes.
#include <benchmark/benchmark.h>

#include "kits/sound/fm_card.h"
#include "song_writer.h"

namespace {

constexpr std::size_t kSamplesPerTick = 48000 / 96;

// Six-voice chords changing eight times a second, looping.
std::vector<uint8_t> busySong() {
  TestSong song;
  song.ticksPerSecond = 96;
  const uint8_t chord[] = {48, 55, 60, 64, 67, 72};
  for (uint32_t step = 0; step < 16; ++step)
    for (uint8_t key : chord) song.notes.push_back({step * 12, 10, uint8_t(key + step % 5)});
  return writeSong(song);
}

void renderSeconds(benchmark::State& state, sound::FmCard& card) {
  int16_t samples[kSamplesPerTick];
  for (auto _ : state) {
    for (int tick = 0; tick < 96; ++tick) {
      card.render(samples, kSamplesPerTick);
      card.song().tick();
    }
    benchmark::DoNotOptimize(samples);
  }
  state.counters["coreFraction"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FmSecondOfMusic(benchmark::State& state) {
  sound::FmCard card;
  const auto image = busySong();
  card.song().setRepeat(true);
  card.song().start(image.data(), image.size());
  renderSeconds(state, card);
}
BENCHMARK(BM_FmSecondOfMusic)->Unit(benchmark::kMillisecond);

void BM_FmSecondOfSilence(benchmark::State& state) {
  sound::FmCard card;
  renderSeconds(state, card);
}
BENCHMARK(BM_FmSecondOfSilence)->Unit(benchmark::kMillisecond);

}  // namespace
