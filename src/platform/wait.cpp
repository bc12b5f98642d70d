#include "platform/wait.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/interrupts.h"
#include "platform/machine.h"
#include "platform/machine_internal.h"
#include "platform/ports.h"

namespace pc {
namespace {

constexpr uint64_t kRefreshesPerSecond = 60;
// After a stall (a slow disk, a debugger, a busy host) only the last tenth
// of a second of timer ticks is delivered; older ones are dropped, together
// with their audio, so the game does not race to catch up.
constexpr uint64_t kLatestCatchUp = kPitHz / 10;

uint64_t nextRefresh = 1;  // index of the next display refresh since power-on

uint64_t refreshTime(uint64_t index) { return powerOnTime() + index * kPitHz / kRefreshesPerSecond; }

void deliver(InterruptHandler handler, int irq) {
  if (!handler) return;
  irqBeginService(irq);
  bool flag = interruptFlag();
  setInterruptFlag(false);  // as the CPU enters a handler
  handler();
  setInterruptFlag(flag);  // and as its return restores the flags
}

bool timerCanInterrupt() { return interruptFlag() && irqAccepted(kTimerIrq); }

bool deliverTimerTicks(uint64_t now) {
  if (now > pitNextTick() + kLatestCatchUp) {
    pitDropLateTicks(now, kLatestCatchUp);
    skipAudioUntil(now - kLatestCatchUp);
  }
  bool delivered = false;
  while (timerCanInterrupt() && pitNextTick() <= now) {
    uint64_t tick = pitNextTick();
    setMachineTime(tick);
    renderAudioUntil(tick);
    pitTickDelivered();
    deliver(getVector(kTimerVector), kTimerIrq);
    delivered = true;
  }
  setMachineTime(now);
  return delivered;
}

bool deliverKeyboardByte(uint64_t now) {
  if (!interruptFlag() || !irqAccepted(kKeyboardIrq) || !keyboardBytePending()) return false;
  renderAudioUntil(now);
  keyboardSendNextByte();
  deliver(getVector(kKeyboardVector), kKeyboardIrq);
  return true;
}

bool refreshDisplay(uint64_t now) {
  if (now < refreshTime(nextRefresh)) return false;
  host().present(display());
  ++display().refreshCount;
  while (refreshTime(nextRefresh) <= now) ++nextRefresh;  // missed refreshes are skipped
  return true;
}

// Delivers what is due at `now`; false when nothing was.
bool deliverDue(uint64_t now) {
  bool timer = deliverTimerTicks(now);
  bool keyboard = deliverKeyboardByte(now);  // one byte a wait, as the controller sends them
  bool refresh = refreshDisplay(now);
  return timer || keyboard || refresh;
}

uint64_t nextWakeTime() {
  uint64_t wake = refreshTime(nextRefresh);
  if (timerCanInterrupt()) wake = std::min(wake, pitNextTick());
  return wake;
}

}  // namespace

void waitForInterrupt() {
  Host& machineHost = host();
  gamePortEndPulses();  // time passes here, so every one-shot has run out
  machineHost.pollEvents();
  if (!deliverDue(machineHost.now())) {
    machineHost.waitUntil(nextWakeTime());
    machineHost.pollEvents();
    deliverDue(machineHost.now());
  }
  serviceCloseRequest();
}

void resetWait() { nextRefresh = 1; }

}  // namespace pc
