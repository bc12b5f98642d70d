#pragma once
// The hub between plays: thirteen items, each with its hot key. Returns when
// "Play game" (later "Back to game") is chosen; "Quit" may end the program.
#include <cstdint>

// The item used last: the menu reopens on it.
extern int16_t menuCursor;

void mainMenu();
// Item 0's label as the menu draws it.
const char* playItemLabel();

void resetMainMenu();
void inspectMainMenu();
