#pragma once
// A recorded demo: one byte of input bits a game frame.
#include <cstdint>

constexpr uint8_t kDemoUp = 0x01, kDemoDown = 0x02, kDemoRight = 0x04, kDemoLeft = 0x08, kDemoSlime = 0x10;
constexpr uint8_t kDemoEnd = 0x20;

// The recording runDemo read, kDemoInputSize bytes.
uint8_t* demoInput();

// Reads the episode's recording of `level` (lq3.d2 for level 2) into
// demoInput, its end marked after the bytes it holds so that nothing of an
// earlier, longer recording plays on. False, with nothing changed, when the
// file cannot be opened.
bool readDemoRecording(int level);
// Marks the end of a recording of `length` bytes in a buffer of
// kDemoInputSize; a full buffer ends by its size.
void markDemoEnd(uint8_t* input, int length);

// The movement and slime flags from byte demoFrame. Gives false when the
// demo is over: a key was pressed, the byte ends the recording, or the
// recording's buffer has no byte left. While demoRecording is set the byte
// is taken from the keys instead and written down, the last byte of the
// buffer being kept for the end mark.
bool playDemoFrame();

// Set around a timed demo (the session's kind says so in the dump): with
// no frame delay the play loop then runs its frames back to back without
// sleeping.
void setDemoTimed(bool on);
bool demoTimed();

// How many frames of the last recording played came to their end, and the
// time they took: what a timed demo reports. What the game's own clock
// paces (the sequences of seven words matched, of the exit or a catch,
// which end the last frame, and the fade) is left out: it takes as long
// however fast the machine is.
struct DemoStopwatch {
  int frames = 0;
  double seconds = 0;
};
DemoStopwatch demoStopwatch();

// Bytes written since the recording's level started.
int demoFramesRecorded();
void resetDemoPlayback();
// The demo label of the menu picture on the status line of page 5.
void showDemoLabel();
