#include "world/update_actors.h"

// No actors move yet.
void updateActors() {}
