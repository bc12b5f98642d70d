#pragma once
// The program's timer interrupt (08h), about 96 ticks a second: FrameClock,
// the speaker effect, the sound kit's tick, and every few ticks the previous
// handler so that DOS keeps its time of day.
#include <cstdint>

#include "platform/interrupts.h"

constexpr uint16_t kGameTimerDivisor = 12428;  // 1,193,182 Hz / 12,428 = 96.0 ticks a second
constexpr uint16_t kStandardTimerDivisor = 65535;

// +1 every tick, wraps; whoever starts a wait resets it to 0.
extern uint16_t FrameClock;

// Keeps the divisor, saves the 08h vector, starts the sound kit (soundInit
// gives musicAvailable), installs timerTick and sets the rate.
void installTimer(uint16_t divisor);
void setTimerRate(uint16_t divisor);
// The handler found at installation; soundShutdown puts it back.
pc::InterruptHandler previousTimerHandler();

void timerTick();

// Waits until FrameClock, reset to 0 first, reaches `ticks`.
void waitTicks(uint16_t ticks);
// One wait of a loop that runs until FrameClock reaches `ticks` or a key
// does something: the ticks on the way do not wake the loop.
void waitTowards(uint16_t ticks);
// One wait of a loop that reads only the time of day and what keys do:
// the time of day moves on only when the previous handler runs, so the
// ticks before that do not wake the loop.
void waitForTimeOfDay();
// One wait of a loop that reads only the whole seconds of the time of day
// and what keys do: it is woken on the tick that moves the second on.
void waitForNextSecond();

void resetTimer();
void inspectTimer();
