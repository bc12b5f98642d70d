/*
 * Keeps the demo switches and clears them together; the look-ahead switch is private here and
 * reached through its setter and getter.
 */
#include "records/demo_mode.h"

#include "platform/inspect.h"

int16_t demoMode = 0;
int16_t demoRecording = 0;

namespace {
bool looksAhead = false;
}  // namespace

void setDemoLooksAhead(bool on) { looksAhead = on; }
bool demoLooksAhead() { return looksAhead; }

void resetDemoMode() {
  demoMode = demoRecording = 0;
  looksAhead = false;
}

void inspectDemoMode() {
  pc::inspectNumber("demoMode", &demoMode);
  pc::inspectNumber("demoRecording", &demoRecording);
}
