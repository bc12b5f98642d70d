#pragma once
// What the DOS-style command line says: where the player and high-score
// files go, the diagnostic texts, and whether to go on without a display.
#include <cstdint>
#include <string>
#include <vector>

#include "records/run_options.h"  // what it reads goes there

extern uint8_t startTextAttribute;  // the colours the user had; given back at exit

// Reads the arguments (argv[0] first). False, with `error` set, when the
// save directory is too long for the player-file paths.
bool readCommandLine(const std::vector<std::string>& arguments, std::string& error);

// False, with `error` set, when saveDir names no directory the game can
// write its files into.
bool checkSaveDirectory(std::string& error);

void resetCommandLine();
void inspectCommandLine();
