// Runs the PC on the SDL host and prints every key the BIOS receives, as
// scan << 8 | ascii in hex, one a line, until Q; "closed" when the window is
// closed (or the process interrupted); and at the end whether the window is
// full-screen.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/bios.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_host.h"
#include "sdl_pattern.h"

namespace {

void reportAndExit(const char* last) {
  SDL_Window* window = SDL_GetWindowFromID(1);
  const bool full = window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  std::printf("%s\nfullscreen %s\n", last, full ? "on" : "off");
  std::fflush(stdout);
  pc::finishHost();
  std::exit(0);
}

}  // namespace

int main() {
  std::string error;
  auto host = pc::makeSdlHost(pc::HostOptions{}, error);
  if (!host || !host->hasDisplay()) {
    std::fprintf(stderr, "no window: %s\n", error.c_str());
    return 3;
  }
  pc::installHost(host.get());
  pc::resetMachine();
  drawTestPattern(pc::displayToChange());
  pc::setCloseHandler([] { reportAndExit("closed"); });
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) {
    const uint16_t key = pc::biosReadKey();
    if (key >> 8 == 0x10) reportAndExit("q");
    std::printf("%04x\n", key);
    std::fflush(stdout);
  }
}
