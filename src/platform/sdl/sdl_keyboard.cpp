#include "platform/sdl/sdl_keyboard.h"

namespace pc {
namespace {

bool isEnter(SDL_Scancode code) { return code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER; }

}  // namespace

// Held keys come again as make codes, as the keyboard's typematic repeat
// sent them to DOS programs; the game and its name entry were made for that.
KeyEffect SdlKeyboard::translate(const SDL_KeyboardEvent& event) {
  KeyEffect effect;
  const auto code = event.keysym.scancode;
  const bool pressed = event.type == SDL_KEYDOWN;
  // F12, with or without modifiers, is the window's screenshot key: the
  // game never sees it, its repeats or its release.
  if (code == SDL_SCANCODE_F12) {
    effect.takeScreenshot = pressed && event.repeat == 0;
    return effect;
  }
  if (pressed && isEnter(code) && (event.keysym.mod & KMOD_ALT)) {
    effect.toggleFullscreen = event.repeat == 0;
    swallowedEnter_ = code;
    return effect;
  }
  if (!pressed && code == swallowedEnter_) {
    swallowedEnter_ = SDL_SCANCODE_UNKNOWN;
    return effect;
  }
  if (pressed && code == swallowedEnter_) return effect;  // its repeats, after Alt was let go
  effect.key = findKeyByUsage(static_cast<uint16_t>(code));
  effect.pressed = pressed;
  return effect;
}

}  // namespace pc
