#pragma once
// The host without a window or sound device. Its clock is virtual: every
// wait moves it straight on to the next timer tick or display refresh, so a
// run goes as fast as the CPU allows and comes out the same every time. The
// script (host_script.h) stands in for the user.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/options.h"

namespace pc {

// The headless machine powers on at this time of day.
constexpr int kHeadlessStartHour = 10;
// Without --max-ticks a run is closed at this tick (an hour of game time), so
// that an unattended run always ends.
constexpr int64_t kDefaultMaxTicks = 345'600;

std::unique_ptr<Host> makeHeadlessHost(const HostOptions& options, std::string& error);

}  // namespace pc
