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

// A counting loop over a port: reads `port` until a read shows none of the
// bits of `mask`, at most `limit` reads, and gives the number of reads made,
// the one that found the bits clear included. The port sees every one of
// them, as if inp() had been called that often; the game port answers the
// whole loop at once, so timing a pulse that never ends costs no real time.
uint16_t readsWhileSet(uint16_t port, uint8_t mask, uint16_t limit);

// cli / sti. Interrupts are only delivered at wait points, so these only
// keep a wait inside a critical section from delivering anything.
void disableInterrupts();
void enableInterrupts();

constexpr uint32_t kPitHz = 1193182;

}  // namespace pc
