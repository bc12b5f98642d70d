#pragma once
// "Run demo": the recorded levels one after another from the player's own,
// each followed by the title picture and the story, until a key is pressed.
void demoCycle();
