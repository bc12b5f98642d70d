#include "records/demo_mode.h"

#include "platform/inspect.h"

int16_t demoMode = 0;

void resetDemoMode() { demoMode = 0; }

void inspectDemoMode() { pc::inspectNumber("demoMode", &demoMode); }
