/*
 * Keeps at most one controller open and hands its state to the machine as a position and two
 * button bits. Events only tell that something changed: report() then reads the whole state afresh
 * from the controller. handle() also reports after a pad comes or goes, so the machine learns of
 * it at once.
 */
#include "platform/sdl/sdl_gamepad.h"

#include <algorithm>

#include "platform/machine.h"

namespace pc {
namespace {

double axisValue(SDL_GameController* controller, SDL_GameControllerAxis axis, SDL_GameControllerButton minus,
                 SDL_GameControllerButton plus) {
  // The cross overrides the stick, and its minus side wins when both are down.
  if (SDL_GameControllerGetButton(controller, minus)) return -1.0;
  if (SDL_GameControllerGetButton(controller, plus)) return 1.0;
  // The stick goes down to -32768, which would give slightly less than -1.
  return std::clamp(SDL_GameControllerGetAxis(controller, axis) / 32767.0, -1.0, 1.0);
}

}  // namespace

void SdlGamepad::close() {
  if (controller_) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  instance_ = -1;
}

void SdlGamepad::open(int device) {
  controller_ = SDL_GameControllerOpen(device);
  // Later events name the pad by this id, not by the device index that opened it.
  if (controller_) instance_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
}

void SdlGamepad::report() const {
  if (!controller_) {
    setGamepad(0.0, 0.0, 0, false);
    return;
  }
  const double x = axisValue(controller_, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                             SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  const double y =
      axisValue(controller_, SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  int buttons = 0;
  if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_A) ||
      SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_X))
    buttons |= 1;
  if (SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_B) ||
      SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_Y))
    buttons |= 2;
  setGamepad(x, y, buttons, true);
}

void SdlGamepad::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // A second pad is left unopened while the first stays.
      if (controller_) return;
      open(event.cdevice.which);
      report();
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (!controller_ || event.cdevice.which != instance_) return;
      close();
      // Another pad still plugged in takes over.
      for (int device = 0; device < SDL_NumJoysticks() && !controller_; ++device) {
        // Should one fail to open, controller_ stays null and the next is tried; with none left,
        // report() tells the machine there is no pad.
        if (SDL_IsGameController(device)) open(device);
      }
      report();
      return;
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const SDL_JoystickID which = event.type == SDL_CONTROLLERAXISMOTION ? event.caxis.which : event.cbutton.which;
      if (controller_ && which == instance_) report();
      return;
    }
    default:
      return;
  }
}

}  // namespace pc
