#include "menus/players.h"

// No name entry yet: everyone comes back as a returning player, for whom
// only the closing picture would follow.
int16_t selectPlayer(int16_t, int16_t) { return 10; }

bool playerSelected() { return false; }

void savePlayer() {}

void loadHighScores() {}

void recordHighScore() {}
