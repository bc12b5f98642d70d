#pragma once
// The timed start-up pictures shown while loading goes on, and the title
// picture's fade-in.
#include <cstdint>

#include "records/story_clock.h"  // the counter and clock the pictures step

// Shows the next start-up picture when its time has come or a key was
// pressed; Q ends the program.
void splashStep(int16_t& state);

// Shows a picture file: palette reveal, a hold of 60 ticks, a wipe; a key
// cuts it short.
void fadeInPicture(const char* fileName);
