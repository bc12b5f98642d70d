#include "music/music.h"

#include "devices/timer.h"
#include "platform/interrupts.h"

int16_t soundInit() { return 0; }

int16_t playMusic(const char*) { return 0; }

void soundShutdown() {
  setTimerRate(kStandardTimerDivisor);
  pc::setVector(pc::kTimerVector, previousTimerHandler());
}
