#pragma once
// Set while a recorded demo plays: levels then take fixed choices instead
// of random ones.
#include <cstdint>

extern int16_t demoMode;
// Set beside demoMode while the player's own play is written down as a
// demo: the keys drive the hero and each frame's bits go into the recording.
extern int16_t demoRecording;
// Set by the player bot while it plays demo frames ahead only to see what
// comes of them: a catch then ends the frame at once, without the sequence
// that shows it. A tool's switch, not the game's state: not in the dump.
void setDemoLooksAhead(bool on);
bool demoLooksAhead();

void resetDemoMode();
void inspectDemoMode();
