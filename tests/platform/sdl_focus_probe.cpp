// The SDL host with --pause-unfocused as the game uses it: the timer at the
// game's 96 ticks a second, a tone on the PC speaker, a picture shown. Every
// 24 BIOS ticks it appends a dump of the PC's clock to the file named by the
// argument ("ticks N machine M"); a termination request ends it.
#include <cstdio>
#include <string>

#include "platform/bios.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "platform/sdl/sdl_host.h"
#include "platform/wait.h"
#include "sdl_pattern.h"

namespace {

bool closing = false;
void close() { closing = true; }

void setDivisor(uint8_t command, uint16_t port, uint16_t divisor) {
  pc::outp(0x43, command);
  pc::outp(port, divisor & 0xFF);
  pc::outp(port, divisor >> 8);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sdl_focus_probe DUMPS.txt\n");
    return 2;
  }
  pc::HostOptions options;
  options.pauseUnfocused = true;
  std::string error;
  auto host = pc::makeSdlHost(options, error);
  if (!host || !host->hasDisplay()) {
    std::fprintf(stderr, "no window: %s\n", error.c_str());
    return 3;
  }
  pc::installHost(host.get());
  pc::resetMachine();
  pc::setCloseHandler(close);
  pc::closeOnEndSignals();
  drawTestPattern(pc::displayToChange());
  setDivisor(0x36, 0x40, 12428);  // 96 ticks a second
  setDivisor(0xB6, 0x42, 2712);   // 440 Hz
  pc::outp(0x61, pc::inp(0x61) | 3);

  FILE* dumps = std::fopen(argv[1], "w");
  if (!dumps) return 4;
  std::fputs("ready\n", dumps);
  std::fflush(dumps);
  uint32_t next = 0;
  while (!closing) {
    pc::waitForInterrupt();
    if (pc::biosTickCount() < next) continue;
    next = pc::biosTickCount() + 24;
    std::fprintf(dumps, "ticks %u machine %llu\n", static_cast<unsigned>(pc::biosTickCount()),
                 static_cast<unsigned long long>(pc::machineTime()));
    std::fflush(dumps);
  }
  std::fclose(dumps);
  pc::finishHost();
  return 0;
}
