#pragma once
// What the command line chose for the whole run: where the player and
// high-score files go, and the diagnostic modes.
#include <cstddef>
#include <cstdint>

// A directory given on the command line plus its backslash must leave room
// in the player-file path for the longest name and suffix.
constexpr std::size_t kSaveDirMax = 111;
// saveDir, a player name of 8 and a suffix of 4, and the terminator.
constexpr std::size_t kPlayerPathSize = kSaveDirMax + 8 + 4 + 1;

extern char saveDir[kSaveDirMax + 1];  // empty: the current directory
extern int16_t debugMode;
extern int16_t forceEga;

void resetRunOptions();
void inspectRunOptions();
