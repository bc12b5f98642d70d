#pragma once
// BIOS services: the keyboard buffer filled by the BIOS keyboard handler,
// the tick count kept by the BIOS timer handler, and the text console.
#include <cstdint>

#include "platform/display.h"

namespace pc {

constexpr int kBiosKeyBufferSize = 16;
constexpr double kBiosTicksPerSecond = 18.2065;
constexpr uint32_t kBiosTicksPerDay = 0x1800B0;  // the count wraps to 0 at midnight

bool biosKeyWaiting();
uint16_t biosReadKey();  // waits (through the wait primitive) for a key: scan << 8 | ascii
// Timer ticks since midnight, as the BIOS keeps them: the BIOS timer handler
// adds one per channel-0 interrupt it sees. DOS derives its time of day from
// this count alone.
uint32_t biosTickCount();
// The time of day the machine powers on at (the host sets it once, before
// the program starts; resetMachine goes back to it). Default 00:00:00.
void biosSetPowerOnTime(int hour, int minute, int second);

uint8_t biosVideoMode();
void biosSetVideoMode(uint8_t mode);  // clears the screen as the BIOS does

// Text console.
TextCell biosReadCell();  // character and attribute under the cursor
void biosSetCursor(int row, int column);
void biosSetTextAttribute(uint8_t attribute);                          // for the characters written next
void biosWriteCharacter(char c);                                       // teletype: CR, LF, BS, wrap, scroll
void biosCopyTextImage(const uint8_t* cells, int firstRow, int rows);  // char,attr pairs, 80 a row

}  // namespace pc
