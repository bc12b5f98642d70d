#pragma once
// The seven picture frames: question marks while no word is in play; while
// one is, its word in the frame that revealed it and pictures in the others.
#include "world/view_tiles.h"

void drawPictureFrames(const ViewTiles& view, int back);
