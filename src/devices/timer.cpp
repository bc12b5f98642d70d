/*
 * Keeps the program's clock on the timer interrupt and lets waiting code sleep until a chosen
 * tick. timerTick moves FrameClock, the speaker and the sound kit, and counts chainCount down to
 * the next call of the previous handler. The wait functions work out from the same counters how
 * many ticks to sleep.
 */
#include "devices/timer.h"

#include "devices/speaker.h"
#include "kits/sound/sound_kit.h"
#include "music/music.h"
#include "platform/dos.h"
#include "platform/inspect.h"
#include "platform/ports.h"
#include "platform/wait.h"
#include "records/game_settings.h"

uint16_t FrameClock = 0;

namespace {

uint16_t timerDivisor = 0;
uint32_t chainReload = 0;
uint32_t chainCount = 0;
pc::InterruptHandler previousHandler = nullptr;

}  // namespace

void installTimer(uint16_t divisor) {
  timerDivisor = divisor;
  // Read before setVector, or timerTick would be saved as its own previous handler and call
  // itself.
  previousHandler = pc::getVector(pc::kTimerVector);
  GameSettings.musicAvailable = soundInit();
  pc::setVector(pc::kTimerVector, timerTick);
  setTimerRate(divisor);
}

void setTimerRate(uint16_t divisor) {
  pc::disableInterrupts();
  pc::outp(0x43, 0x34);  // channel 0, low then high byte, rate generator
  // 12428 is 308Ch, so 8Ch goes out first and then 30h.
  pc::outp(0x40, divisor & 0xFF);
  pc::outp(0x40, divisor >> 8);
  pc::enableInterrupts();
  // 65535 / 12428 - 1 = 4: the previous handler runs on every 4th tick.
  chainReload = divisor == 0 ? 0 : 65535u / divisor - 1;
  chainCount = chainReload;
}

pc::InterruptHandler previousTimerHandler() { return previousHandler; }

void timerTick() {
  ++FrameClock;
  effectTick();
  soundTick();
  if (--chainCount == 0) {
    chainCount = chainReload;
    if (previousHandler) previousHandler();  // it acknowledges the controller
  } else {
    // Without this the controller would hold back further timer interrupts.
    pc::outp(0x20, 0x20);
  }
}

void waitTicks(uint16_t ticks) {
  FrameClock = 0;
  while (FrameClock < ticks) waitTowards(ticks);
}

void waitTowards(uint16_t ticks) { pc::waitForTimerTicks(ticks > FrameClock ? ticks - FrameClock : 1); }

void waitForTimeOfDay() {
  const bool ours = pc::getVector(pc::kTimerVector) == timerTick;
  pc::waitForTimerTicks(ours ? chainCount : 1);
}

void waitForNextSecond() {
  const uint32_t biosTicks = pc::biosTicksToNextDosSecond();
  if (pc::getVector(pc::kTimerVector) != timerTick) {
    pc::waitForTimerTicks(biosTicks);  // the BIOS handler sees every tick
  } else if (chainReload == 0) {
    waitForTimeOfDay();
  } else {
    // With chainCount 3, chainReload 4 and biosTicks 5 the wait is 3 + 4 * 4 = 19 ticks: the first
    // chained call comes after 3, the other four 4 apart.
    pc::waitForTimerTicks(chainCount + (biosTicks - 1) * chainReload);
  }
}

void resetTimer() {
  FrameClock = 0;
  timerDivisor = 0;
  chainReload = 0;
  chainCount = 0;
  previousHandler = nullptr;
}

void inspectTimer() {
  pc::inspectNumber("FrameClock", [] { return FrameClock; });
  pc::inspectNumber("timerDivisor", [] { return timerDivisor; });
}
