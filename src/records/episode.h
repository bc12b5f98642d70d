#pragma once
// Everything that differs between the two episode programs. Each program
// links exactly one record; no code asks which one it is.
#include <array>
#include <cstdint>

struct LevelTitle {
  const char* label;  // "Level 1" ... "Level 20"
  const char* name;
};

struct Episode {
  const char* prefix;                     // "lq3": every data file name is built from it
  const char* ownSuffix;                  // player files of this episode
  std::array<const char*, 3> suffixes;    // player files looked for, own episode first
  std::array<const char*, 3> levelSongs;  // for level number mod 3 = 0, 1, 2
  const char* highScoreFile;
  const char* startCommand;                   // shown when the display is missing
  std::array<int16_t, 20> demoLevels;         // level numbers from 0, played in order
  std::array<const char*, 4> endingPictures;  // in order; unused ones are null
  std::array<LevelTitle, 20> levelTitles;
  const uint8_t* notice;  // the notice screen, 80 x 24 cells of character and attribute
};

const Episode& episode();
