#pragma once
#include <string>
#include <vector>

// The program proper, given its DOS-style arguments (argv[0] first). It ends
// through dosExit.
[[noreturn]] void runProgram(const std::vector<std::string>& arguments);
