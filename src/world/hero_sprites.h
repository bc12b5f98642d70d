#pragma once
// The chosen figure and its 26 hero pictures (24x32, with masks), cut when
// the player's character is chosen: frame 0 from the static sheet, the
// others from "chars.lq" shown on page 2.
#include <array>
#include <cstdint>

#include "records/sprites.h"

constexpr int kHeroFrameCount = 26;

extern int16_t heroFigure;  // 0 or 1: which set of clothes
extern std::array<SpriteCut, kHeroFrameCount> heroSprites;

// Where frame k of a figure is cut from: page and rectangle.
SpriteCut heroFrameSource(int figure, int frame);
// Cuts frame k of heroFigure into heroSprites[k]; both figures share the buffers.
void cutHeroFrame(int frame);

void resetHeroSprites();
void inspectHeroSprites();
