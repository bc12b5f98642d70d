// What the PC itself costs: a second of the game's timer and speaker on a
// virtual clock (its counter "virtualSecondsPerSecond" is how much faster
// than real time a headless run can go), and capturing the screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "platform/display.h"
#include "platform/host.h"
#include "platform/interrupts.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "platform/wait.h"

namespace {

class VirtualHost : public pc::Host {
 public:
  bool hasDisplay() const override { return true; }
  uint64_t now() override { return clock; }
  void waitUntil(uint64_t until) override { clock = std::max(clock, until); }
  void pollEvents() override {}
  void present(const pc::DisplayMemory&) override {}
  void playAudio(const int16_t* samples, std::size_t count) override {
    benchmark::DoNotOptimize(samples);
    benchmark::DoNotOptimize(count);
  }
  uint64_t clock = 0;
};

int tick = 0;
pc::InterruptHandler biosTimer = nullptr;

// The game's pace: 96 ticks a second, a new speaker note every tick, and
// the BIOS handler on every 4th.
void gameTimer() {
  ++tick;
  pc::outp(0x43, 0xB6);
  pc::outp(0x42, static_cast<uint8_t>(tick * 37));
  pc::outp(0x42, 0x08);
  pc::outp(0x61, tick % 3 ? 3 : 0);
  if (tick % 4 == 0) {
    biosTimer();
  } else {
    pc::outp(0x20, 0x20);
  }
}

void virtualSecond(benchmark::State& state) {
  VirtualHost host;
  pc::installHost(&host);
  pc::resetMachine();
  biosTimer = pc::getVector(pc::kTimerVector);
  pc::setVector(pc::kTimerVector, gameTimer);
  pc::outp(0x43, 0x34);
  pc::outp(0x40, 12428 & 0xFF);
  pc::outp(0x40, 12428 >> 8);
  for (auto _ : state) {
    uint64_t end = host.clock + pc::kPitHz;
    while (host.clock < end) pc::waitForInterrupt();
  }
  state.counters["virtualSecondsPerSecond"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  pc::resetMachine();
  pc::installHost(nullptr);
}
BENCHMARK(virtualSecond)->Name("headless/gameSecond")->Unit(benchmark::kMillisecond);

void capture(benchmark::State& state) {
  pc::resetMachine();
  if (state.range(0) == pc::kEgaVideoMode) pc::displayToChange().videoMode = pc::kEgaVideoMode;
  auto shot = std::make_unique<pc::Screenshot>();
  for (auto _ : state) {
    pc::captureScreen(*shot);
    benchmark::ClobberMemory();
  }
  state.counters["capturesPerSecond"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(capture)
    ->Name("captureScreen/mode")
    ->Arg(pc::kEgaVideoMode)
    ->Arg(pc::kTextVideoMode)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
