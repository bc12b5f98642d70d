#pragma once
// The game port's stick and buttons into ActionFlags.
void pollJoystick();
