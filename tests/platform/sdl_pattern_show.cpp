// Shows a known picture through the SDL host in a real window, resized as a
// user would, then photographs the whole X screen into the file named by the
// argument; a second argument "text" shows the text screen instead, and
// "changed" lays a patch over the picture once it is in the window, which
// is then drawn only where its rows changed.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/display.h"
#include "platform/ports.h"
#include "platform/sdl/sdl_host.h"
#include "sdl_pattern.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: sdl_pattern_show SCREENSHOT.ppm [text|changed]\n");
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
  // A blank screen first, the pattern once the window has been mapped and
  // resized: the picture changes there, as a game's does, and is drawn
  // again; later the window is uncovered, as a window system tells it, and
  // drawn once more, in case the resize took effect only after that drawing.
  pc::resetDisplay();
  pc::DisplayMemory& memory = pc::displayToChange();  // the text screen is drawn from there
  const std::string mode = argc == 3 ? argv[2] : "graphics";
  memory.videoMode = mode == "text" ? pc::kTextVideoMode : pc::kEgaVideoMode;
  const uint64_t start = host->now();
  for (int step = 0; host->now() - start < pc::kPitHz;) {
    const uint64_t elapsed = host->now() - start;
    if (step == 0 && elapsed > pc::kPitHz / 2) {
      ++step;
      if (memory.videoMode == pc::kTextVideoMode) {
        drawTextPattern(memory);
      } else {
        drawTestPattern(memory);
      }
    } else if (step == 1 && elapsed > pc::kPitHz * 3 / 4) {
      ++step;
      SDL_Event exposed{};
      exposed.type = SDL_WINDOWEVENT;
      exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
      exposed.window.windowID = SDL_GetWindowID(window);
      SDL_PushEvent(&exposed);
    } else if (step == 2 && elapsed > pc::kPitHz * 7 / 8) {
      ++step;
      if (mode == "changed") drawPatch(memory);
    }
    host->pollEvents();
    host->present(memory);
    host->waitUntil(host->now() + pc::kPitHz / 60);
  }
  const std::string command = "import -window root -depth 8 ppm:" + std::string(argv[1]);
  return std::system(command.c_str()) == 0 ? 0 : 4;
}
