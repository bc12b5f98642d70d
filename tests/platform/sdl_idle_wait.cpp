// Measures what the SDL host costs while the program only waits: the timer
// at the game's 96 ticks a second, a graphics page shown, the loop on the
// wait primitive for 10 seconds (or the seconds given; then "text" for the
// text screen). Prints the CPU time used.
#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "platform/bios.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "platform/sdl/sdl_host.h"
#include "platform/wait.h"
#include "sdl_pattern.h"

namespace {

double cpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::stod(argv[1]) : 10.0;
  std::string error;
  auto host = pc::makeSdlHost(pc::HostOptions{}, error);
  if (!host) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  pc::installHost(host.get());
  pc::resetMachine();
  if (argc > 2 && std::string(argv[2]) == "text") {
    drawTextPattern(pc::displayToChange());
  } else {
    pc::biosSetVideoMode(pc::kEgaVideoMode);
    drawTestPattern(pc::displayToChange());
  }
  constexpr uint16_t kGameDivisor = 12428;  // 96 ticks a second
  pc::outp(0x43, 0x36);
  pc::outp(0x40, kGameDivisor & 0xFF);
  pc::outp(0x40, kGameDivisor >> 8);

  // The first second is not counted: the first pictures drawn make the
  // renderer compile what it needs.
  const uint64_t warmUp = host->now() + pc::kPitHz;
  while (host->now() < warmUp) pc::waitForInterrupt();

  const double cpuBefore = cpuSeconds();
  const uint64_t start = host->now();
  const uint64_t length = static_cast<uint64_t>(seconds * pc::kPitHz);
  long waits = 0;
  while (host->now() - start < length) {
    pc::waitForInterrupt();
    ++waits;
  }
  const double used = cpuSeconds() - cpuBefore;
  std::printf("%s mode, display %s, %ld waits in %.1f s: %.3f s of CPU, %.2f%% of a core\n",
              pc::display().videoMode == pc::kTextVideoMode ? "text" : "graphics", host->hasDisplay() ? "on" : "off",
              waits, seconds, used, 100.0 * used / seconds);
  pc::finishHost();
  return 0;
}
