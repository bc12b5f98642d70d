/*
 * Turns host time into timer clocks and timer clocks into sleeps, by whole-number arithmetic
 * alone.
 */
#include "platform/sdl/sdl_clock.h"

#include "platform/ports.h"

namespace pc {

uint64_t pitClocksIn(std::chrono::nanoseconds span) {
  constexpr uint64_t kNanosecondsPerSecond = 1'000'000'000;
  const auto nanoseconds = static_cast<uint64_t>(span.count() < 0 ? 0 : span.count());
  // Multiplied unsplit, the product would overflow 64 bits after some four hours; the remainder's
  // stays under 1.2e15.
  return nanoseconds / kNanosecondsPerSecond * kPitHz +
         nanoseconds % kNanosecondsPerSecond * kPitHz / kNanosecondsPerSecond;
}

int millisecondsFor(uint64_t clocks) {
  constexpr uint64_t kMaxMilliseconds = 1000;  // wake at least once a second
  if (clocks >= kPitHz) return kMaxMilliseconds;
  return static_cast<int>((clocks * 1000 + kPitHz - 1) / kPitHz);
}

}  // namespace pc
