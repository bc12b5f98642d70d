#include "devices/joystick.h"

#include "platform/ports.h"
#include "records/action_flags.h"
#include "records/game_settings.h"

namespace {

constexpr uint16_t kGamePort = 0x201;
constexpr uint16_t kMostReads = 65535;
constexpr int16_t kDeadZone = 50;
constexpr uint8_t kButton1 = 0x10;  // 0 while pressed
constexpr uint8_t kButton2 = 0x20;

// Counts and centres are signed 16-bit numbers, and so is the centre plus or
// minus the dead zone: a count of 65,535 is -1.
int16_t signed16(int value) { return static_cast<int16_t>(static_cast<uint16_t>(value)); }

void clearJoystickMade(uint16_t& field) {
  if (field == 2) field = 0;
}

// The joystick's state of a field: set while `held`, cleared only if it made it.
void joystickHolds(uint16_t& field, bool held) {
  clearJoystickMade(field);
  if (held) field = 2;
}

}  // namespace

uint16_t readJoystickAxis(int axis) {
  const auto mask = static_cast<uint8_t>(1 << axis);
  pc::readsWhileSet(kGamePort, mask, kMostReads);  // a pulse of an earlier read runs out first
  // Nothing may interrupt the count: a tick in between would stretch it.
  pc::disableInterrupts();
  pc::outp(kGamePort, 0);
  const uint16_t count = pc::readsWhileSet(kGamePort, mask, kMostReads);
  pc::enableInterrupts();
  return count;
}

void pollJoystick() {
  const uint8_t buttons = pc::inp(kGamePort);
  joystickHolds(ActionFlags.up, (buttons & kButton1) == 0);
  joystickHolds(ActionFlags.slime, (buttons & kButton2) == 0);

  const int16_t x = signed16(readJoystickAxis(0));
  clearJoystickMade(ActionFlags.left);
  clearJoystickMade(ActionFlags.right);
  clearJoystickMade(ActionFlags.down);
  if (x < signed16(GameSettings.joystickCentreX - kDeadZone)) ActionFlags.left = 2;
  if (x > signed16(GameSettings.joystickCentreX + kDeadZone)) ActionFlags.right = 2;

  // Pushing the stick away does nothing: jumping and climbing are on button 1.
  const int16_t y = signed16(readJoystickAxis(1));
  if (y > signed16(GameSettings.joystickCentreY + kDeadZone)) ActionFlags.down = 2;
}

void calibrateJoystick() {
  GameSettings.joystickCentreX = signed16(readJoystickAxis(0));
  GameSettings.joystickCentreY = signed16(readJoystickAxis(1));
}
