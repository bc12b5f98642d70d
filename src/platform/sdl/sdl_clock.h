#pragma once
// Wall-clock time as the PC's timer counts it.
#include <chrono>
#include <cstdint>

namespace pc {

// PIT clocks (1,193,182 a second) in a span of nanoseconds, exact and without
// overflow for centuries.
uint64_t pitClocksIn(std::chrono::nanoseconds span);
// Whole milliseconds to sleep to reach `clocks` PIT clocks from now, rounded up
// so that a sleep never ends before its time.
int millisecondsFor(uint64_t clocks);

}  // namespace pc
