#pragma once
// The world area as a whole: its state back to program start, and its names
// in the inspectable state.

void resetWorld();
void inspectWorld();
