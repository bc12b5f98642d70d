#include "records/demo_mode.h"

#include "platform/inspect.h"

int16_t demoMode = 0;
int16_t demoRecording = 0;
bool demoLooksAhead = false;

void resetDemoMode() {
  demoMode = demoRecording = 0;
  demoLooksAhead = false;
}

void inspectDemoMode() {
  pc::inspectNumber("demoMode", &demoMode);
  pc::inspectNumber("demoRecording", &demoRecording);
}
