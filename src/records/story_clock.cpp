/*
 * Measures time in seconds of the DOS day; clockSeconds falls back to 0 at midnight, and
 * secondsSince allows for that.
 */
#include "records/story_clock.h"

#include "platform/dos.h"
#include "platform/inspect.h"

int16_t storyState = 0;
long stepClock = 0;

namespace {
constexpr long kSecondsPerDay = 24L * 3600L;
}  // namespace

long clockSeconds() {
  pc::DosTime t = pc::dosTimeOfDay();
  return t.hour * 3600L + t.minute * 60L + t.second;
}

// From 86390 to 5 the difference is -86385, and the added day makes it 15. Gaps of a day or more
// lose their whole days.
long secondsSince(long since) {
  long elapsed = clockSeconds() - since;
  return elapsed < 0 ? elapsed + kSecondsPerDay : elapsed;
}

void resetStoryClock() {
  storyState = 0;
  stepClock = 0;
}

void inspectStoryClock() {
  pc::inspectNumber("storyState", &storyState);
  pc::inspectNumber("stepClock", [] { return stepClock; });
}
