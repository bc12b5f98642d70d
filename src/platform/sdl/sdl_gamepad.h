#pragma once
// The first game controller of the host stands for the analogue joystick on
// the game port: the left stick and the cross move it, A (or X) is button 1,
// B (or Y) button 2. Pads may come and go while the game runs.
#include <SDL.h>

namespace pc {

class SdlGamepad {
 public:
  SdlGamepad() = default;
  SdlGamepad(const SdlGamepad&) = delete;
  SdlGamepad& operator=(const SdlGamepad&) = delete;
  ~SdlGamepad() { close(); }

  void close();
  void handle(const SDL_Event& event);  // device, axis and button events; the rest is ignored

 private:
  void open(int device);
  void report() const;

  SDL_GameController* controller_ = nullptr;
  SDL_JoystickID instance_ = -1;
};

}  // namespace pc
