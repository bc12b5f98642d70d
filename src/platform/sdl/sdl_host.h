#pragma once
// The desktop host: a window for the monitor, the sound card, the keyboard
// and a game controller for the joystick, and the wall clock.
#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/options.h"

namespace pc {

// Fails (nullptr and error) only when SDL itself cannot start. Without a
// display the host still runs, with hasDisplay() false; without a sound
// device it runs silent, with hasAudio() false.
std::unique_ptr<Host> makeSdlHost(const HostOptions& options, std::string& error);

}  // namespace pc
