#pragma once
// The story's counter and clock, shared by the start-up pictures, choosing
// the player and the story itself.
#include <cstdint>

// The story counter: 0-4 the start-up pictures, continued by storyStep.
extern int16_t storyState;
// Seconds of the day when the last step was shown; storyStep and
// selectPlayer read it too.
extern long stepClock;

// Seconds of the DOS time of day.
long clockSeconds();
// Seconds from `since` to now, across midnight too.
long secondsSince(long since);

void resetStoryClock();
void inspectStoryClock();
