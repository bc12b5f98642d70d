#pragma once
// Which of SDL's video drivers to try. SDL tries Wayland after X11 fails;
// where no Wayland display can be reached, the Wayland library says so on
// the terminal before the program's own message, so it is not tried there.
#include <string>
#include <vector>

namespace pc {

struct WaylandPlaces {
  const char* socket = nullptr;      // WAYLAND_SOCKET: a connection handed over
  const char* display = nullptr;     // WAYLAND_DISPLAY: a socket's name or full path
  const char* runtimeDir = nullptr;  // XDG_RUNTIME_DIR: where a named socket lies
};

// As the Wayland library looks: a connection handed over, a display named
// by its full path, or a runtime directory (a full path) to find it in.
bool waylandReachable(const WaylandPlaces& places);

// The drivers for SDL to try, in SDL's own order, without Wayland when it
// cannot be reached; empty when SDL's own choice stands.
std::string videoDriversToTry(const std::vector<std::string>& drivers, bool reachable);

// Before SDL's video starts; a choice of the user's (SDL_VIDEODRIVER) stands.
void chooseVideoDrivers();

}  // namespace pc
