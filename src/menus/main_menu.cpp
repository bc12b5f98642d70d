#include "menus/main_menu.h"

// No menu yet: straight on to the game.
void mainMenu() {}
