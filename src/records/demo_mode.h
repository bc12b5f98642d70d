#pragma once
// Set while a recorded demo plays: levels then take fixed choices instead
// of random ones.
#include <cstdint>

extern int16_t demoMode;
// Set beside demoMode while the player's own play is written down as a
// demo: the keys drive the hero and each frame's bits go into the recording.
extern int16_t demoRecording;

void resetDemoMode();
void inspectDemoMode();
