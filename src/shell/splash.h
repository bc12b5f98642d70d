#pragma once
// The timed start-up pictures shown while loading goes on, and the title
// picture's fade-in.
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

// Shows the next start-up picture when its time has come or a key was
// pressed; Q ends the program.
void splashStep(int16_t& state);

// Shows a picture file: palette reveal, a hold of 60 ticks, a wipe; a key
// cuts it short.
void fadeInPicture(const char* fileName);

void resetSplash();
void inspectSplash();
