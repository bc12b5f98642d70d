#pragma once
// The level's seven words, read from the words file a little at a time so
// that each level takes the seven after those of the level before.
#include <array>
#include <cstdint>

constexpr int kWordCount = 7;
constexpr int kWordLetters = 7;

using WordSlot = std::array<char, kWordLetters + 1>;
extern std::array<WordSlot, kWordCount> WordSlots;

// Where the next level's words begin in the words file; kept with a player.
extern int32_t wordsOffset;

// Takes skip + 7 words from `text` (n characters): the first skip all land
// in slot 0, the next seven in slots 0-6. A word is cut at seven letters; a
// text that runs out leaves the slots not reached as they were.
struct WordsTaken {
  int characters;  // passed, letters and separators alike
  int words;
};
WordsTaken takeWords(const uint8_t* text, int n, int skip);

// The next seven words; from the start of the file again, past 1 to 9
// words, when fewer than 56 characters are left. Resets wrongCount. A file
// that cannot give the seven ends the program, naming it.
void readWords();

void resetWords();
void inspectWords();
