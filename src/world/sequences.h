#pragma once
// The sequences that interrupt play.

// The hero carried off; the play window ends black.
void playCaught();
// The matched pictures carried away at the end of a level.
void celebrateLevel();
// The palette fades to black; a key or Q cuts it short.
void fadeToBlack();
