#pragma once
// What the DOS-style command line says: where the player and high-score
// files go, the diagnostic texts, and whether to go on without a display.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A directory given on the command line plus its backslash must leave room
// in the player-file path for the longest name and suffix.
constexpr std::size_t kSaveDirMax = 111;
// saveDir, a player name of 8 and a suffix of 4, and the terminator.
constexpr std::size_t kPlayerPathSize = kSaveDirMax + 8 + 4 + 1;

extern char saveDir[kSaveDirMax + 1];  // empty: the current directory
extern int16_t debugMode;
extern int16_t forceEga;
extern uint8_t startTextAttribute;  // the colours the user had; given back at exit

// Reads the arguments (argv[0] first). False, with `error` set, when the
// save directory is too long for the player-file paths.
bool readCommandLine(const std::vector<std::string>& arguments, std::string& error);

// False, with `error` set, when saveDir names no directory the game can
// write its files into.
bool checkSaveDirectory(std::string& error);

void resetCommandLine();
void inspectCommandLine();
