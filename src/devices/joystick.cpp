#include "devices/joystick.h"

// No joystick yet.
void pollJoystick() {}
