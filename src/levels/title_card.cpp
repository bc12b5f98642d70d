#include "levels/title_card.h"

// No levels yet.
void showTitleCard() {}
