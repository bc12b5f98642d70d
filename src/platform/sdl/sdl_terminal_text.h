#pragma once
// What a DOS program leaves on the text screen stays there when it ends, at
// the prompt; with a window that closes, the terminal gets it instead.
#include <string>

#include "platform/display.h"

namespace pc {

// The text screen's characters as UTF-8 lines (code page 437), without the
// blanks at the ends of the lines and the empty lines at the bottom.
std::string textScreenForTerminal(const DisplayMemory& memory);

}  // namespace pc
