#pragma once
// The actors' turn in a game frame: slime, fallers, then the Murkles.

void updateActors();
