#include "play/game_loop.h"

int16_t levelIndex = 0;
int16_t drawnPage = 0;

// No levels yet.
void startLevel() {}

// No play yet: back to the caller at once.
void gameLoop() {}

void resetGameLoop() {
  levelIndex = 0;
  drawnPage = 0;
}
