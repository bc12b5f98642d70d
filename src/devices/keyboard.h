#pragma once
// The program's own keyboard interrupt (09h): every scan code goes straight
// into ActionFlags; the BIOS handler never sees a key while the game runs.

// Empties the BIOS key buffer, installs keyboardInterrupt and clears every
// flag but anyKey, lastScanCode and lastWasPress.
void installKeyboard();

// The 09h handler: one byte from the keyboard controller per call.
void keyboardInterrupt();
