#pragma once
// The one wait primitive, the program's HLT. Every loop that waits on
// FrameClock, ActionFlags or the time of day calls it. It delivers what is
// due (timer interrupts at the programmed rate, one keyboard interrupt per
// scan-code byte, the host's close request), presents the displayed page
// when a refresh is due, and otherwise sleeps until the next tick or key.
namespace pc {

void waitForInterrupt();

}  // namespace pc
