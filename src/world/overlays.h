#pragma once
// What opens over the play window at a hot key.

void helpOverlay();
void wordsOverlay();
void soundMenu();
// 1 when the player chose to quit, 0 to go on.
int quitPrompt();
