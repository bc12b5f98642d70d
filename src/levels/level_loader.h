#pragma once
// Loading a level: its file into the grids and tables, its pictures onto
// their pages, the view and the hero's start, its song, words and secret
// word. Beginning again the level loaded last reads nothing: the start
// state saved at its first load is put back.
#include <cstdint>

#include "records/level_state.h"

// Loads levelIndex (level 0 when its file is missing); returns 1. Every
// failure is fatal.
int16_t loadLevel();
