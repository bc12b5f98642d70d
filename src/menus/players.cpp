#include "menus/players.h"

#include "menus/hero_figure.h"

// No name entry yet: everyone comes back as a returning player, for whom
// only the closing picture would follow. The figure's pictures are loaded
// as the last step of every selection does.
int16_t selectPlayer(int16_t, int16_t) {
  loadHeroFigure();
  return 10;
}

bool playerSelected() { return false; }

void savePlayer() {}

void loadHighScores() {}

void recordHighScore() {}
