/*
 * Builds a list of SDL's video drivers without Wayland and hands it to SDL as a hint, only when
 * Wayland is among them but the environment gives no way to reach it.
 */
#include "platform/sdl/sdl_video_driver.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace pc {
namespace {

constexpr const char* kWayland = "wayland";

bool set(const char* value) { return value && value[0] != '\0'; }
bool fullPath(const char* value) { return value && value[0] == '/'; }

}  // namespace

bool waylandReachable(const WaylandPlaces& places) {
  // A bare display name such as wayland-0 is not enough alone: it has to be found in the runtime
  // directory.
  return set(places.socket) || fullPath(places.display) || fullPath(places.runtimeDir);
}

std::string videoDriversToTry(const std::vector<std::string>& drivers, bool reachable) {
  if (reachable || std::find(drivers.begin(), drivers.end(), kWayland) == drivers.end()) return "";
  std::string list;
  // From x11, wayland, dummy comes "x11,dummy"; from wayland alone comes an empty list, and then
  // the caller sets no hint.
  for (const std::string& driver : drivers) {
    if (driver == kWayland) continue;
    if (!list.empty()) list += ',';
    list += driver;
  }
  return list;
}

void chooseVideoDrivers() {
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER)) return;
  std::vector<std::string> drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) drivers.emplace_back(SDL_GetVideoDriver(i));
  const bool reachable =
      waylandReachable({std::getenv("WAYLAND_SOCKET"), std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR")});
  const std::string list = videoDriversToTry(drivers, reachable);
  if (!list.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, list.c_str());
}

}  // namespace pc
