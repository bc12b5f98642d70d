#pragma once
// The exit, and the entry marker that shows where the hero came in: the
// exit picture of the static sheet at a level cell.
#include "world/view_tiles.h"

void drawExitAndEntry(const ViewTiles& view, int back);
