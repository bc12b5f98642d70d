#pragma once
// "Use a Joystick? (Y/N) ": Y turns the stick on and measures its centre
// once the player has let go of it; any other key turns it off.
void joystickScreen();
