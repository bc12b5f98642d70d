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
