// What a second of sound costs: the FM card rendering 48,000 samples while
// its song advances 96 ticks, alone and mixed with the speaker by the
// machine. The counter coreFraction is the share of one core that one second
// of sound takes.
#include <benchmark/benchmark.h>

#include "kits/sound/fm_card.h"
#include "platform/audio.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "silent_host.h"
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

// Hears nothing: only the cost of making the samples counts.
class DeafHost : public SilentHost {
 public:
  void playAudio(const int16_t* samples, std::size_t) override { benchmark::DoNotOptimize(samples); }
};

void setCoreFraction(benchmark::State& state) {
  state.counters["coreFraction"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
  setCoreFraction(state);
}

void BM_FmSecondOfMusic(benchmark::State& state) {
  sound::FmCard card;
  const auto image = busySong();
  card.song().setRepeat(true);
  card.song().start(image.data(), image.size());
  renderSeconds(state, card);
}
BENCHMARK(BM_FmSecondOfMusic)->Unit(benchmark::kMillisecond);

// The game's case: music, a speaker tone, both through the machine's mixer.
void BM_MachineSecondOfMusicAndSpeaker(benchmark::State& state) {
  DeafHost host;
  pc::installHost(&host);
  pc::resetMachine();
  sound::FmCard card;
  const auto image = busySong();
  card.song().setRepeat(true);
  card.song().start(image.data(), image.size());
  pc::setFmSource(&card);
  pc::outp(0x43, 0xB6);  // speaker: 1,193 Hz, gated on
  pc::outp(0x42, 1000 & 0xFF);
  pc::outp(0x42, 1000 >> 8);
  pc::outp(0x61, pc::inp(0x61) | 3);
  uint64_t time = 0;
  for (auto _ : state) {
    for (int tick = 0; tick < 96; ++tick) {
      time += 12428;  // the game's timer divisor
      pc::renderAudioUntil(time);
      card.song().tick();
    }
  }
  setCoreFraction(state);
  pc::setFmSource(nullptr);
  pc::installHost(nullptr);
}
BENCHMARK(BM_MachineSecondOfMusicAndSpeaker)->Unit(benchmark::kMillisecond);

void BM_FmSecondOfSilence(benchmark::State& state) {
  sound::FmCard card;
  renderSeconds(state, card);
}
BENCHMARK(BM_FmSecondOfSilence)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A stopped song: once its voices have died away the chip idles.
void BM_FmSecondOfStoppedSong(benchmark::State& state) {
  sound::FmCard card;
  const auto image = busySong();
  card.song().setRepeat(true);
  card.song().start(image.data(), image.size());
  card.song().stop();
  int16_t samples[kSamplesPerTick];
  for (int tick = 0; tick < 96; ++tick) card.render(samples, kSamplesPerTick);  // the release dies away
  renderSeconds(state, card);
}
BENCHMARK(BM_FmSecondOfStoppedSong)->Unit(benchmark::kMillisecond);

}  // namespace
