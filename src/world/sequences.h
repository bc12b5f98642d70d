#pragma once
// The sequences that interrupt play: the hero carried off by the lifter when
// he is caught, the courier carrying the matched pictures away at the end of
// a level, and the palette fade to black. They run frames of their own
// through renderFrame, without the actors, and draw their figures on top.
#include <cstdint>

// At the end of a frame in which the hero was caught. The play window ends
// black, the palette restored and the hero back near his start.
void playCaught();
// The lifter comes down to the hero and carries him up out of the view.
void liftHero();
// The level's palette fades to black; Q or a key cuts it short. The level
// palette is in force again at the end either way.
void fadeToBlack();
// The seventh word is matched and the hero stands on ground.
void celebrateLevel();
// One frame of the courier at (x, y), after a frame's wait; with the sign,
// it holds the word box of `word`. 1 when the sequence is cut short.
int16_t drawCourier(int16_t x, int16_t y, int16_t frame, int16_t withSign = 0, int16_t word = 0);
// Esc or Q (or in the demo any key): the status bar is emptied and 1 given.
// The flags stay set for the game loop.
int16_t sequenceAbort();
