// What the speech device costs: making a level's seven words ready as the
// level loads, against the game frame (1/12 s) that a word made on the spot
// would hold up; and a second of sound with a word in it against a second
// without.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/audio.h"
#include "platform/machine.h"
#include "platform/machine_internal.h"
#include "platform/ports.h"
#include "platform/speech.h"
#include "platform/speech_voice.h"
#include "run_times.h"
#include "silent_host.h"

namespace {

const char* const kLevelWords[] = {"cat", "dog", "cow", "sun", "car", "hat", "bed"};
constexpr double kGameFrame = 1.0 / 12;

// All the synthesiser's work for a level, on whichever thread it runs.
void sevenWords(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* word : kLevelWords) pc::prepareSpeech(word, word);
    pc::resetSpeech();  // waits for the last of them
  }
}

// What the level's start itself waits for: asking for the seven.
void sevenWordsAsked(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* word : kLevelWords) pc::prepareSpeech(word, word);
    state.PauseTiming();
    pc::resetSpeech();
    state.ResumeTiming();
  }
}

void oneLongWord(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(pc::synthesiseSpeech("elephant").data());
}

// A second of the mixed stream, the speech device saying a prepared word or not.
void secondOfSound(benchmark::State& state) {
  SilentHost host;
  pc::installHost(&host);
  pc::resetMachine();
  pc::setSpeechDevicePresent(true);
  pc::prepareSpeech("elephant", "elephant");
  uint64_t time = 0;
  for (auto _ : state) {
    if (state.range(0)) pc::say("elephant");
    time += pc::kPitHz;
    pc::renderAudioUntil(time);
  }
  pc::setSpeechDevicePresent(false);
  pc::installHost(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("sevenWords", sevenWords)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("sevenWordsAsked", sevenWordsAsked)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("oneLongWord", oneLongWord)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("secondOfSound/silent", secondOfSound)->Arg(0)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("secondOfSound/word", secondOfSound)->Arg(1)->Unit(benchmark::kMillisecond);
  RunTimes times(RunTimes::Clock::real);  // the synthesiser works on threads of its own
  return runBenchmarks(argc, argv, times, [&] {
    std::printf("\nThe speech device, this run:\n");
    if (times.measured({"sevenWords"}, "  sevenWords"))
      std::printf("  a level's seven words made ready: %.1f ms = %.2f game frames\n",
                  times.secondsOf("sevenWords") * 1e3, times.secondsOf("sevenWords") / kGameFrame);
    if (times.measured({"sevenWordsAsked", "sevenWords"}, "  sevenWordsAsked"))
      std::printf("  of which the level's start waits for: %.3f ms = %.4f of the work\n",
                  times.secondsOf("sevenWordsAsked") * 1e3,
                  times.secondsOf("sevenWordsAsked") / times.secondsOf("sevenWords"));
    if (times.measured({"oneLongWord"}, "  oneLongWord"))
      std::printf("  one word made on the spot: %.1f ms = %.2f game frames\n", times.secondsOf("oneLongWord") * 1e3,
                  times.secondsOf("oneLongWord") / kGameFrame);
    if (times.measured({"secondOfSound/silent", "secondOfSound/word"}, "  secondOfSound"))
      std::printf("  a second of sound with a word in it: %.2f x one without\n",
                  times.secondsOf("secondOfSound/word") / times.secondsOf("secondOfSound/silent"));
  });
}
