#include "records/demo_mode.h"

int16_t demoMode = 0;
