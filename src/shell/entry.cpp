#include "shell/entry.h"

#include "platform/dos.h"

void runProgram(const std::vector<std::string>&) { pc::dosExit(0); }
