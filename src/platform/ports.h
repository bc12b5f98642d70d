#pragma once
// I/O ports of the PC the program believes it runs on:
//   20h  interrupt controller (end of interrupt)
//   40h-43h  timer: channel 0 paces the timer interrupt, channel 2 the speaker
//   60h, 61h  keyboard data and acknowledge; bits 0-1 of 61h gate the speaker
//   201h  game port
#include <cstdint>

namespace pc {

uint8_t inp(uint16_t port);
void outp(uint16_t port, uint8_t value);

// cli / sti. Interrupts are only delivered at wait points, so these only
// keep a wait inside a critical section from delivering anything.
void disableInterrupts();
void enableInterrupts();

constexpr uint32_t kPitHz = 1193182;

}  // namespace pc
