#pragma once
// The secret word: one of the level's seven words, its letters laid on the
// level's letter spots, taken in order for points and a full slime supply.
#include <cstdint>

extern int16_t secretWord;        // 0-6, an index into WordSlots
extern int16_t secretLength;      // its letters
extern int16_t lettersCollected;  // taken in order so far
extern int16_t secretWordX;       // where it is written on the bottom line

// Chooses the word, draws the spots' images into page 2's strip, marks the
// spots in CellGrid and writes the word on page 5's bottom line (not on Hard).
void placeSecretWord();

// Spot i's image in page 2's strip becomes its background again: its tile
// from the sheet, or the blank square.
void copySpotBackground(int spot);

void resetSecretWord();
void inspectSecretWord();
