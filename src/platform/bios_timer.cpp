#include "platform/bios.h"
#include "platform/inspect.h"
#include "platform/machine_internal.h"
#include "platform/ports.h"

namespace pc {
namespace {

uint32_t powerOnTicks = 0;
uint32_t ticks = 0;

}  // namespace

uint32_t biosTickCount() { return ticks; }

void biosSetPowerOnTime(int hour, int minute, int second) {
  uint64_t seconds = static_cast<uint64_t>(((hour * 60 + minute) * 60 + second) % 86400);
  // Rounded up, so that the count turns back into the same second.
  powerOnTicks = static_cast<uint32_t>((seconds * kPitHz + 65535) / 65536);
  ticks = powerOnTicks;
}

void biosTimerInterrupt() {
  if (++ticks >= kBiosTicksPerDay) ticks = 0;
  outp(0x20, 0x20);
}

void resetBiosTimer() { ticks = powerOnTicks; }

void inspectBios() {
  inspectNumber("biosTickCount", [] { return biosTickCount(); });
}

}  // namespace pc
