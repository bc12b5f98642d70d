#pragma once
// The host without a window or sound device. Its clock is virtual: every
// wait moves it straight on to the next timer tick or display refresh, so a
// run goes as fast as the CPU allows and comes out the same every time. The
// script (host_script.h) stands in for the user.
#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/options.h"

namespace pc {

// The headless machine powers on at this time of day.
constexpr int kHeadlessStartHour = 10;

std::unique_ptr<Host> makeHeadlessHost(const HostOptions& options, std::string& error);

}  // namespace pc
