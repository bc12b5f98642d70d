#pragma once
// Set while a recorded demo plays: levels then take fixed choices instead
// of random ones.
#include <cstdint>

extern int16_t demoMode;

void resetDemoMode();
void inspectDemoMode();
