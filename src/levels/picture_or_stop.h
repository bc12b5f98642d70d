#pragma once
// Pictures the game cannot do without: a missing one ends the program with
// the library message and the picture's name.
#include "kits/graphics/library_handle.h"

void showPictureOrStop(gfx::LibraryHandle& library, const char* member, int x, int y, int page);
