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

// Bytes written since the recording's level started.
int demoFramesRecorded();
void resetDemoPlayback();
// The demo label of the menu picture on the status line of page 5.
void showDemoLabel();
