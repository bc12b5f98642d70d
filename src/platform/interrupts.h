#pragma once
// Interrupt vectors 08h (timer) and 09h (keyboard). At power-on they hold
// the BIOS handlers; the program saves, replaces and restores them.
//
// As on the PC, a handler acknowledges its interrupt with outp(0x20, 0x20),
// itself or through a handler it chains to; until then the interrupt
// controller holds back that line and the lower ones (the timer is above the
// keyboard). A handler runs with interrupts disabled.
#include <cstdint>

namespace pc {

using InterruptHandler = void (*)();

constexpr uint8_t kTimerVector = 0x08;
constexpr uint8_t kKeyboardVector = 0x09;

InterruptHandler getVector(uint8_t number);
void setVector(uint8_t number, InterruptHandler handler);

}  // namespace pc
