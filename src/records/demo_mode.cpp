#include "records/demo_mode.h"

int16_t demoMode = 0;
int16_t demoRecording = 0;
