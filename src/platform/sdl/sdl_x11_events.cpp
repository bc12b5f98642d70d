#include "platform/sdl/sdl_x11_events.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace pc {
namespace {

// SDL also looks after devices that send no X events; a pad that is plugged
// in is noticed within this, and so is a termination request by signal
// that does not end the game thread's own sleep.
constexpr uint32_t kLongestWithoutPump = 1000;

Display* xDisplay(void* display) { return static_cast<Display*>(display); }

}  // namespace

bool X11Events::attach(SDL_Window* window) {
  display_ = nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return false;
  display_ = info.info.x11.display;
  fd_ = ConnectionNumber(xDisplay(display_));
  return true;
}

bool X11Events::readable(int milliseconds) {
  if (XQLength(xDisplay(display_)) > 0) return true;  // read already, with a reply
  pollfd watched{fd_, POLLIN, 0};
  const int ready = ::poll(&watched, 1, milliseconds);
  return ready != 0;  // an error or a signal: let SDL look
}

void X11Events::wait(int milliseconds) {
  if (arrived_ || SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
  // Requests the game's own events led to go out before it sleeps (a
  // picture shown waits for the server anyway).
  if (pumped_) XFlush(xDisplay(display_));
  pumped_ = false;
  arrived_ = readable(milliseconds);
  looked_ = true;
}

bool X11Events::pumpDue(uint32_t nowMs) {
  if (!arrived_ && !looked_) arrived_ = readable(0);
  looked_ = false;
  // A pad sends no X events; SDL reads it when it pumps.
  const bool due = arrived_ || SDL_NumJoysticks() > 0 || nowMs - lastPump_ >= kLongestWithoutPump;
  if (due) {
    arrived_ = false;
    pumped_ = true;
    lastPump_ = nowMs;
  }
  return due;
}

}  // namespace pc
