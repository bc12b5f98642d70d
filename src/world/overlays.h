#pragma once
// Small screens the game loop opens on hot keys, drawn over the frame on
// screen. Each waits for the player; none redraws the play screen when it
// closes, since the next frame of play replaces it.
#include <cstdint>

// "Press 'Q' to quit": 1 when the player answers Q, 0 for Esc.
int16_t quitPrompt();
// The key help, until the next key press.
void helpOverlay();
// The level's word list, until the next key press.
void wordsOverlay();
// "1. All Sound", "2. Music off", "3. All off": the chosen line becomes
// GameSettings.soundMode, and the speaker and the song follow it at once.
void soundMenu();
