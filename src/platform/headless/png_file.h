#pragma once
#include <string>

#include "platform/display.h"

namespace pc {

// The screenshot as an RGB PNG; false with a reason when it cannot be written.
bool writePng(const std::string& path, const Screenshot& shot, std::string& error);

}  // namespace pc
