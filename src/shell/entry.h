#pragma once
#include <string>
#include <vector>

// The program proper, given its DOS-style arguments (argv[0] first). It ends
// through dosExit.
[[noreturn]] void runProgram(const std::vector<std::string>& arguments);

// Puts every module of the program back to its start values.
void resetProgram();
// Registers the program's values in the inspectable state.
void inspectProgram();

// Everything back as a fresh process has it: the machine at power-on (on
// the host installed, if any), both kits empty, every record of the program
// and the random generator at their start values, and the state dump
// holding exactly the machine's and the program's names. Every test
// fixture starts from it.
void resetEverything();
