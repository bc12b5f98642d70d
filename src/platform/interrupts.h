#pragma once
// Interrupt vectors 08h (timer) and 09h (keyboard). At power-on they hold
// the BIOS handlers; the program saves, replaces and restores them.
#include <cstdint>

namespace pc {

using InterruptHandler = void (*)();

constexpr uint8_t kTimerVector = 0x08;
constexpr uint8_t kKeyboardVector = 0x09;

InterruptHandler getVector(uint8_t number);
void setVector(uint8_t number, InterruptHandler handler);

}  // namespace pc
