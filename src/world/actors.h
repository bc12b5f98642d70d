#pragma once
// The actors' turn in a game frame: slime, fallers, then the Murkles.

void updateActors();

// Program start, and the actors' names in the inspectable state.
void resetActors();
void inspectActors();
