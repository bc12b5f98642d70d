#include "platform/wait.h"

#include <algorithm>
#include <optional>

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
// A real-time host's playing sound device is fed this often, whatever the
// timer's rate, until it makes what is due itself as it pulls: each feed
// lifts its queue to about 43 ms, under its 50 ms cap. Ticks due
// meanwhile come then.
constexpr uint64_t kLongestFeed = kPitHz * 20 / 1000;
// With nothing due at all, a real-time host still looks in once a second.
constexpr uint64_t kLongestSleep = kPitHz;

uint64_t nextRefresh = 1;  // index of the next display refresh since power-on
uint64_t lastPoll = 0;     // host time of the last look for input
bool polledOnce = false;
uint64_t realTimeSlept = 0;  // PIT clocks a real-time host has slept
bool soundSetUp = false;     // soundComing, until the next tick comes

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

// Ticks up to `owed` were slept through on purpose (the program waits for a
// count of them), so only what is later still than that is a stall.
void dropStalledTicks(uint64_t now, uint64_t owed) {
  if (now > std::max(pitNextTick(), owed) + kLatestCatchUp) {
    pitDropLateTicks(now, kLatestCatchUp);
    skipAudioUntil(now - kLatestCatchUp);
  }
}

int deliverTicksBefore(uint64_t end) {
  int delivered = 0;
  while (timerCanInterrupt() && pitNextTick() < end) {
    uint64_t tick = pitNextTick();
    setMachineTime(tick);
    renderAudioUntil(tick);
    pitTickDelivered();
    soundSetUp = false;  // the handler says so again while a sound goes on
    deliver(getVector(kTimerVector), kTimerIrq);
    ++delivered;
  }
  return delivered;
}

int deliverTimerTicks(uint64_t now, uint64_t owed) {
  dropStalledTicks(now, owed);
  const int delivered = deliverTicksBefore(now + 1);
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

// Every refresh that has come counts; the picture is shown once, and on a
// real-time host only when it has changed since it was last shown.
bool refreshDisplay(uint64_t now) {
  if (now < refreshTime(nextRefresh)) return false;
  const bool realTime = host().realTime();
  if (!realTime || displayChangedSinceRefresh()) {
    host().present(display());
    if (realTime) displayRefreshed();
  }
  while (refreshTime(nextRefresh) <= now) {
    ++nextRefresh;
    countDisplayRefresh();
  }
  return true;
}

bool feedsSound() { return host().realTime() && host().consumesAudio(); }
bool feedsWithin(Host::AudioFeed feed) { return feedsSound() && host().audioFeed() == feed; }
bool feedsOnTime() { return feedsWithin(Host::AudioFeed::kOnTime); }

// While the program sleeps: the tick that ends its sleep, and the ticks
// delivered before it by the host's sound device as it pulls.
struct Asleep {
  bool now = false;
  uint64_t endingTick = UINT64_MAX;
  uint32_t ticks = 0;
};
Asleep asleep;

// Sleeps until `wake`; the ticks that came meanwhile before `endingTick`.
// A real-time host's sleep is counted.
uint32_t sleepUntil(Host& machineHost, uint64_t wake, uint64_t endingTick) {
  const uint64_t before = machineHost.now();
  asleep = Asleep{true, endingTick, 0};
  machineHost.waitUntil(wake);
  asleep.now = false;
  if (machineHost.realTime()) realTimeSlept += machineHost.now() - before;
  return asleep.ticks;
}

struct Delivered {
  int ticks = 0;
  bool keyboard = false;
  bool refresh = false;
  bool any() const { return ticks > 0 || keyboard || refresh; }
};

// Delivers what is due at `now`.
Delivered deliverDue(uint64_t now, uint64_t owed) {
  Delivered due;
  due.ticks = deliverTimerTicks(now, owed);
  if (feedsSound()) renderAudioUntil(now);
  due.keyboard = deliverKeyboardByte(now);  // one byte a wait, as the controller sends them
  due.refresh = refreshDisplay(now);
  return due;
}

// The next moment anything can change: the timer tick the program waits
// for, a refresh, and on a real-time host a refresh only when it has
// something new to show, and the sound device's next feed. (Input wakes
// the host by itself.)
uint64_t nextWakeTime(uint64_t now, uint64_t tick) {
  const bool realTime = host().realTime();
  uint64_t wake = realTime ? now + kLongestSleep : UINT64_MAX;
  if (timerCanInterrupt()) wake = std::min(wake, tick);
  // A tick that comes first wakes it anyway: the picture is looked at then.
  const uint64_t refresh = refreshTime(nextRefresh);
  if (refresh < wake && (!realTime || displayChangedSinceRefresh())) wake = refresh;
  if (feedsOnTime()) wake = std::min(wake, now + kLongestFeed);
  return wake;
}

// Whether the wait wakes at its first tick: a sound the program set up for
// the timer to start would not be fed in time otherwise, when the device
// was let go and hears only what a wake feeds it.
bool firstTickMatters(bool tickCame) { return !tickCame && soundSetUp && feedsWithin(Host::AudioFeed::kAtWakes); }

// The tick that ends a wait for `left` more: the first one when it
// matters, the last one when only the count does.
uint64_t tickToWakeFor(uint32_t left, bool tickCame) {
  if (left <= 1 || firstTickMatters(tickCame)) return pitNextTick();
  return pitNextTick() + (left - 1) * uint64_t{pitDivisor(0)};
}

// A wait for a key wakes for no tick but, for the same sound, the first;
// on every tick when a key that comes would not wake the host.
uint64_t tickToWakeForKey(bool tickCame) {
  return firstTickMatters(tickCame) || !host().inputWakes() ? pitNextTick() : UINT64_MAX;
}

// A real-time host is asked for input once a wake-up: after every sleep,
// which may have ended because input came, and at the start of a wait
// unless the program waits once more within the same millisecond.
constexpr uint64_t kSameMoment = kPitHz / 1000;

void pollEvents(Host& machineHost, bool afterSleep = false) {
  const uint64_t now = machineHost.now();
  if (!afterSleep && machineHost.realTime() && polledOnce && now - lastPoll < kSameMoment) return;
  machineHost.pollEvents();
  lastPoll = now;
  polledOnce = true;
}

// A wait that counts ticks or waits for a key is not ended by a refresh.
// When the picture has changed and the next refresh would come while it
// sleeps, a real-time host is shown the picture as the program goes to
// sleep, and the refresh needs no wake of its own; it is counted at the
// next wake, which shows whatever a tick's handler drew meanwhile. Whether
// it was shown.
bool showBeforeSleeping(uint64_t wake) {
  if (!host().realTime() || wake != refreshTime(nextRefresh) || !displayChangedSinceRefresh()) return false;
  host().present(display());
  displayRefreshed();
  return true;
}

// Sleeps through timer ticks, each delivered at its own time on the next
// wake, until `count` of them have come (none: no count ends it), a
// keyboard interrupt or a close request.
void sleepThroughTicks(std::optional<uint32_t> count) {
  Host& machineHost = host();
  gamePortEndPulses();
  pollEvents(machineHost);
  uint32_t left = count.value_or(0);
  bool tickCame = false;
  uint64_t owed = 0;
  for (;;) {
    const Delivered due = deliverDue(machineHost.now(), owed);
    tickCame = tickCame || due.ticks > 0;
    left -= std::min(left, static_cast<uint32_t>(due.ticks));
    if (serviceCloseRequest() || due.keyboard) return;
    if (count && (left == 0 || !timerCanInterrupt())) return;
    const uint64_t tick = count ? tickToWakeFor(left, tickCame) : tickToWakeForKey(tickCame);
    uint64_t wake = nextWakeTime(machineHost.now(), tick);
    if (showBeforeSleeping(wake)) wake = nextWakeTime(machineHost.now(), tick);
    // Ticks up to the one waited for, or with none, up to the wake, are
    // slept through on purpose.
    owed = count ? tick : wake;
    const uint32_t slept = sleepUntil(machineHost, wake, tick);
    tickCame = tickCame || slept > 0;
    left -= std::min(left, slept);
    // What the host hands over on waking (a key, a close, a look from
    // outside) comes after the ticks that were due before it, as it would
    // had each tick woken the program.
    dropStalledTicks(machineHost.now(), owed);
    const int early = deliverTicksBefore(machineHost.now());
    tickCame = tickCame || early > 0;
    left -= std::min(left, static_cast<uint32_t>(early));
    pollEvents(machineHost, true);
  }
}

// A wait, or with `maySleep` false only what it delivers.
void deliverOrSleep(bool maySleep) {
  Host& machineHost = host();
  gamePortEndPulses();  // time passes here, so every one-shot has run out
  pollEvents(machineHost);
  if (!deliverDue(machineHost.now(), 0).any() && maySleep) {
    const uint64_t tick = timerCanInterrupt() ? pitNextTick() : UINT64_MAX;
    sleepUntil(machineHost, nextWakeTime(machineHost.now(), pitNextTick()), tick);
    pollEvents(machineHost, true);
    deliverDue(machineHost.now(), 0);
  }
  serviceCloseRequest();
}

}  // namespace

void deliverWhileAsleep() {
  if (!asleep.now || asleep.endingTick == 0) return;
  const uint64_t until = std::min(host().now(), asleep.endingTick - 1);
  if (until <= machineTime()) return;
  asleep.ticks += static_cast<uint32_t>(deliverTimerTicks(until, until));  // no stall: all on purpose
  if (feedsSound()) renderAudioUntil(until);
}

void soundComing() { soundSetUp = true; }

void waitForInterrupt() { deliverOrSleep(true); }

void pollInterrupts() { deliverOrSleep(!host().realTime()); }

void waitForTimerTicks(uint32_t ticks) {
  if (ticks <= 1 || !timerCanInterrupt()) {
    waitForInterrupt();
    return;
  }
  sleepThroughTicks(ticks);
}

void waitForKeyboard() {
  if (!interruptFlag()) {
    waitForInterrupt();
    return;
  }
  sleepThroughTicks(std::nullopt);
}

uint64_t realTimeSleptClocks() { return realTimeSlept; }

void resetWait() {
  nextRefresh = 1;
  polledOnce = false;
  realTimeSlept = 0;
  soundSetUp = false;
  asleep = Asleep{};
  resetDisplayWatch();
}

}  // namespace pc
