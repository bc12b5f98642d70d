#pragma once
// BIOS services: the keyboard buffer filled by the BIOS keyboard handler,
// the tick count kept by the BIOS timer handler, and the text console.
#include <cstdint>

#include "platform/display.h"

namespace pc {

constexpr int kBiosKeyBufferSize = 16;
constexpr double kBiosTicksPerSecond = 18.2065;

bool biosKeyWaiting();
uint16_t biosReadKey();  // waits (through the wait primitive) for a key: scan << 8 | ascii
uint32_t biosTickCount();

uint8_t biosVideoMode();
void biosSetVideoMode(uint8_t mode);  // clears the screen as the BIOS does

// Text console.
TextCell biosReadCell();  // character and attribute under the cursor
void biosSetCursor(int row, int column);
void biosSetTextAttribute(uint8_t attribute);  // for the characters written next
void biosWriteCharacter(char c);               // teletype: CR, LF, BS, wrap, scroll
void biosCopyTextImage(const uint8_t* cells, int firstRow, int rows);  // char,attr pairs, 80 a row

}  // namespace pc
