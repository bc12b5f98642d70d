#pragma once
// The one wait primitive, the program's HLT. Every loop that waits on
// FrameClock, ActionFlags or the time of day calls it. It delivers what is
// due (timer interrupts at the programmed rate, one keyboard interrupt per
// scan-code byte, the host's close request), presents the displayed page
// when a refresh is due, and otherwise sleeps until the next tick or key.
#include <cstdint>

namespace pc {

void waitForInterrupt();

// The same wait, `ticks` times over, for a loop that reads only the timer
// interrupt's count and what keys do: it returns after the ticks-th timer
// interrupt, or at once after a keyboard interrupt or a close request. The
// ticks between come at their times, the program is not woken for them.
void waitForTimerTicks(uint32_t ticks);

// The same wait for a loop that reads only what keys do: it returns after a
// keyboard interrupt or a close request, and is woken for no timer tick;
// they come at their times all the same.
void waitForKeyboard();

// A sound is under way that may be heard from the next timer interrupt on:
// one the program has just set up (an effect, a song, a spoken word), or
// one the interrupt plays on (a song between its notes). A sound device
// let go for a quiet spell hears only what a wake feeds it, so the next
// wait wakes at the next tick for it; without such a sound it sleeps
// through. Said again at each tick while it goes on.
void soundComing();

// What waitForInterrupt delivers, without its sleep, for a loop that runs
// as fast as the machine allows (the timed demo): the ticks, keys and
// pictures still come at their times. A headless host's clock moves to the
// next event as in a wait, which costs nothing.
void pollInterrupts();

// How long the waits have slept on a real-time host, in PIT clocks: the
// game's own clock, which a timed demo leaves out. A headless host's waits
// cost no time and are not counted.
uint64_t realTimeSleptClocks();

}  // namespace pc
