#pragma once
// The one place that chooses the host: the SDL window or the headless twin.
// Only the programs and the tests that start a host link it; the program's
// own code never sees which one runs underneath.
#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/options.h"

namespace pc {

// Builds the host the options ask for (the script is checked here: a bad
// line gives an error naming it). On failure returns nullptr and sets error.
std::unique_ptr<Host> makeHost(const HostOptions& options, std::string& error);

}  // namespace pc
