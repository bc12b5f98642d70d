#pragma once
// The PC as a whole: the host behind it, the keyboard controller's queue,
// the game port, the close request, and putting everything back to its
// power-on state.
#include <cstdint>
#include <string>

#include "platform/host.h"

namespace pc {

void installHost(Host* host);  // the machine does not own it
Host& host();
bool hostHasDisplay();
void finishHost();  // the installed host's finish(); nothing without a host

// Power-on state of every platform module: display, ports, vectors, BIOS,
// DOS, audio. Tests call it between cases.
void resetMachine();

// Machine time (PIT clocks since power-on) as the program last saw it.
uint64_t machineTime();

// Host side of the keyboard: a key by its name (see keys.h) goes in as
// set-1 make or break bytes, E0-prefixed for the grey keys.
bool pushKey(const std::string& keyName, bool pressed);
void pushScanCode(uint8_t byte);

// Host side of the game port: axes -1.0 .. 1.0, buttons bit 0 and bit 1.
void setGamepad(double x, double y, int buttons, bool connected);

// The user closed the window: the close handler runs once, at the next wait
// point (the program makes it end through its normal shutdown). Without a
// handler the process exits.
void requestClose();
void setCloseHandler(void (*handler)());
// SIGTERM, SIGINT and SIGHUP (the terminal gone) count as a close request,
// so the program ends the normal way, its files saved.
void closeOnEndSignals();

}  // namespace pc
