#pragma once
// The input record shared by the keyboard handler, the joystick poll, demo
// playback and everything that waits for a key. Each field is one word the
// handler stores on its own; the game reads it, and clears latched fields
// by storing 0 until 0 reads back.
#include <cstdint>

struct ActionFlagSet {
  // Held: 1 while the key is down (2 when the joystick made it).
  uint16_t up = 0, down = 0, left = 0, right = 0;
  uint16_t escape = 0;
  uint16_t refillKey = 0, warpKeyA = 0, warpKeyB = 0;
  // Latched: set by a press, cleared by whoever acts on it.
  uint16_t slime = 0;
  uint16_t quit = 0, help = 0, words = 0, sound = 0, faster = 0, slower = 0;
  uint16_t anyKey = 0;
  // Bookkeeping of the last byte the keyboard sent.
  uint8_t lastScanCode = 0;
  uint16_t lastWasPress = 0;
};

extern ActionFlagSet ActionFlags;

// A latched field is cleared by storing 0 until 0 reads back: the handler
// may set it again between the store and the read.
inline void clearLatched(volatile uint16_t& flag) {
  while (flag != 0) flag = 0;
}

void resetActionFlags();
void inspectActionFlags();
