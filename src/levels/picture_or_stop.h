#pragma once
// Pictures and the library message. A picture the game cannot do without
// ends the program when it is missing; any picture that is there but does
// not decode ends it too, rather than being drawn as noise. Both stops give
// the library message followed by the picture's name.
#include "kits/graphics/library_handle.h"

void showPictureOrStop(gfx::LibraryHandle& library, const char* member, int x, int y, int page);

// For a picture the game goes on without: the kit's result is handed back
// when the picture is missing, the program stops when it is damaged.
int stopIfDamaged(int kitResult, const char* name);
