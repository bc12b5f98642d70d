#pragma once
// The play: frames at the set speed, levels started and left.
#include <cstdint>

extern int16_t levelIndex;  // the level being played, from 0
extern int16_t drawnPage;   // the display page last drawn and shown

// Resets the level's play state and loads levelIndex.
void startLevel();
// Plays until the player quits, or in a demo until the demo ends.
void gameLoop();

void resetGameLoop();
void inspectGameLoop();
