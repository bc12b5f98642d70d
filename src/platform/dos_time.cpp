#include <algorithm>

#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/ports.h"

// DOS keeps no clock of its own: the time of day is the BIOS count of timer
// ticks since midnight. A program that runs the timer fast and calls the
// BIOS handler more often than 18.2 times a second makes it run fast, as it
// did on the PC.
namespace pc {

namespace {

// Whole seconds since midnight at a count of ticks: 65,536 clocks a tick.
uint64_t secondsAt(uint64_t ticks) { return ticks * 65536 / kPitHz; }

}  // namespace

uint32_t biosTicksToNextDosSecond() {
  const uint64_t ticks = biosTickCount() % kBiosTicksPerDay;
  // The first count whose seconds are the next, or midnight's 0.
  const uint64_t next = std::min<uint64_t>(((secondsAt(ticks) + 1) * kPitHz + 65535) / 65536, kBiosTicksPerDay);
  return static_cast<uint32_t>(next - ticks);
}

DosTime dosTimeOfDay() {
  const uint32_t ticks = biosTickCount() % kBiosTicksPerDay;
  // A tick is 65536 clocks of the timer.
  const uint64_t hundredths = uint64_t{ticks} * 65536 * 100 / kPitHz;
  DosTime time;
  time.hundredths = static_cast<int>(hundredths % 100);
  time.second = static_cast<int>(hundredths / 100 % 60);
  time.minute = static_cast<int>(hundredths / 6000 % 60);
  time.hour = static_cast<int>(hundredths / 360000 % 24);
  return time;
}

}  // namespace pc
