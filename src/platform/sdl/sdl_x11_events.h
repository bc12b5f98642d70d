#pragma once
// The window's X connection, watched directly. SDL's own wait and poll ask
// the X server several times a call; here a wake of the game costs one
// poll() of the connection, and SDL reads its events only when the server
// has sent some (or once a second, for what SDL looks after besides:
// controllers coming and going, signals).
#include <SDL.h>

#include <cstdint>

namespace pc {

class X11Events {
 public:
  // False when the window is not on X: SDL's own wait is used then.
  bool attach(SDL_Window* window);
  void detach() { display_ = nullptr; }
  bool attached() const { return display_ != nullptr; }

  // Sleeps up to `milliseconds` until the server sends something; at once
  // when something has come already.
  void wait(int milliseconds);
  // Whether SDL should read its events now: the server has sent something,
  // or `nowMs` is a while since it last did.
  bool pumpDue(uint32_t nowMs);

 private:
  bool readable(int milliseconds);

  void* display_ = nullptr;  // the X Display of the window
  int fd_ = -1;
  bool arrived_ = false;  // seen readable and not pumped since
  bool looked_ = false;   // the connection was just watched, and nothing came
  bool pumped_ = false;   // SDL read its events since the last sleep
  uint32_t lastPump_ = 0;
};

}  // namespace pc
