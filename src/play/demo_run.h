#pragma once
// One recorded level played by itself, on Hard, the player's game put back
// afterwards.
#include <cstdint>

// Plays the episode's recording of `level` (from 0) through the game loop
// until it ends, a key is pressed or the level ends; then the level, the
// slime, the score and the difficulty are the player's again and the player's
// level starts anew. Without a recording nothing happens.
void runDemo(int16_t level);
// The same with the recording already in demoInput: a demo file named on
// the command line, or the player's own play being recorded.
void playRecordedDemo(int16_t level);
// What a level takes over from the play before it (the Murkles' move
// timers, the fallers, the slime's cooldown) made as at program start, so
// that a recording plays the same way after any play: a later round of the
// demo cycle, a player's own level before it.
void forgetPlayBeforeDemo();
