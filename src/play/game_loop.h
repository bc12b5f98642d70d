#pragma once
// The play: frames at the set speed, levels started and left.
#include <cstdint>

// Resets the level's play state and loads levelIndex.
void startLevel();
// Deals the level's words to its frames: questionShift and pictureShift.
void shufflePictures();
// The level start the loop makes when one is requested; a demo's seeded
// afresh, so that it replays as recorded.
void startRequestedLevel();
// One game frame whose time has come: the hero's move, the exit and a fall
// out of the level, what he touches, the actors, the drawing, a catch. Gives
// false when the play loop is to return (a demo's level is over).
bool playFrame();
// Plays until the player quits, or in a demo until the demo ends.
void gameLoop();

void resetGameLoop();
