#pragma once
// The analogue joystick on the game port (201h) standing in for the movement
// keys and the slime key during play. It only feeds ActionFlags, writing 2
// for what it holds and clearing only its own 2s.
#include <cstdint>

// Counts the reads of the port while the axis's one-shot runs (axis 0 for
// left-right, 1 for up-down): 1 to 65,535, growing to the right and towards
// the user; 65,535 when the pulse never ends (no stick).
uint16_t readJoystickAxis(int axis);

// Buttons and stick into ActionFlags.up, slime, left, right and down.
void pollJoystick();

// The stick at rest: the centre that the dead zone is measured from.
void calibrateJoystick();
