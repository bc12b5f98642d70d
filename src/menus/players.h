#pragma once
// Players and high scores. The name entry, the player file and the
// high-score table arrive with their own work; until then these keep the
// places start-up and shutdown call them from.
#include <cstdint>

// Start-up (mode 1) or "New player" (mode 0); gives the new storyState.
int16_t selectPlayer(int16_t mode, int16_t storyState);
bool playerSelected();
void savePlayer();
void loadHighScores();
void recordHighScore();
