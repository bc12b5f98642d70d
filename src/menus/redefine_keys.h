#pragma once
// The "Keyboard Redefine" screen: five play keys chosen by pressing them.
#include <cstdint>

// Waits for a key that may be a play key and shows its name at (224, y).
// Left Shift, codes above 88, and Esc and Q (the ways to the menu and out)
// are not taken.
uint8_t captureKey(int y);
// Asks for right, left, up, down and slime, then "Save this? (Y/N)": Y puts
// them in force, any other key turns the player's own keys off.
void redefineKeys();
