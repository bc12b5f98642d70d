#pragma once
// The levels and words area as a whole: its state back to program start,
// and its names in the inspectable state.

void resetLevels();
void inspectLevels();
