#pragma once
// A recorded demo: one byte of input bits a game frame.
#include <cstdint>

constexpr uint8_t kDemoUp = 0x01, kDemoDown = 0x02, kDemoRight = 0x04, kDemoLeft = 0x08, kDemoSlime = 0x10;
constexpr uint8_t kDemoEnd = 0x20;

// The recording runDemo read, kDemoInputSize bytes.
uint8_t* demoInput();

// The movement and slime flags from byte demoFrame. Gives false when the
// demo is over: a key was pressed, the byte ends the recording, or the
// recording's buffer has no byte left. While demoRecording is set the byte
// is taken from the keys instead and written down, the last byte of the
// buffer being kept for the end mark.
bool playDemoFrame();

// Bytes written since the recording's level started.
int demoFramesRecorded();
void resetDemoPlayback();
