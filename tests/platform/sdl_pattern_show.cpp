// Shows a known picture through the SDL host in a real window, resized as a
// user would, then photographs the whole X screen into the file named by the
// argument.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/ports.h"
#include "platform/sdl/sdl_host.h"
#include "sdl_pattern.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sdl_pattern_show SCREENSHOT.ppm\n");
    return 2;
  }
  pc::HostOptions options;
  std::string error;
  auto host = pc::makeSdlHost(options, error);
  if (!host || !host->hasDisplay()) {
    std::fprintf(stderr, "no window: %s\n", error.c_str());
    return 3;
  }
  SDL_Window* window = SDL_GetWindowFromID(1);  // the host's only window
  if (!window) return 3;
  SDL_SetWindowSize(window, kWindowWidth, kWindowHeight);
  auto memory = std::make_unique<pc::DisplayMemory>();
  drawTestPattern(*memory);

  // Long enough for the window to be mapped and resized.
  const uint64_t start = host->now();
  while (host->now() - start < pc::kPitHz) {
    host->pollEvents();
    host->present(*memory);
    host->waitUntil(host->now() + pc::kPitHz / 60);
  }
  const std::string command = "import -window root -depth 8 ppm:" + std::string(argv[1]);
  return std::system(command.c_str()) == 0 ? 0 : 4;
}
