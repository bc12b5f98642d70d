#pragma once
// Key events of the host as the PC's keyboard sees them.
#include <SDL.h>

#include "platform/keys.h"

namespace pc {

// What one SDL key event means to the PC.
struct KeyEffect {
  const KeyInfo* key = nullptr;  // nullptr: nothing reaches the keyboard
  bool pressed = false;
  bool toggleFullscreen = false;
  bool takeScreenshot = false;
};

class SdlKeyboard {
 public:
  KeyEffect translate(const SDL_KeyboardEvent& event);

 private:
  SDL_Scancode swallowedEnter_ = SDL_SCANCODE_UNKNOWN;  // the Enter of an Alt+Enter, until released
};

}  // namespace pc
