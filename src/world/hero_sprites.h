#pragma once
// The chosen figure and its 26 hero pictures (24x32, with masks), cut when
// the player's character is chosen.
#include <array>
#include <cstdint>

#include "shell/sprites.h"

constexpr int kHeroFrameCount = 26;

extern int16_t heroFigure;  // 0 or 1: which set of clothes
extern std::array<SpriteCut, kHeroFrameCount> heroSprites;

void resetHeroSprites();
