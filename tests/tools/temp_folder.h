#pragma once
// What the data tool's tests share: a fresh folder for each test, removed
// afterwards, and the tool itself.
#include <string>

#include "support/temp_folder.h"

namespace tools_test {

using lqtest::TempFolder;

// The lqtool program of this build.
inline std::string lqtool() { return LQ_LQTOOL; }

}  // namespace tools_test
