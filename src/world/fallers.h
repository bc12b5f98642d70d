#pragma once
// Falling objects: each drops down its column from its top row to its
// bottom row and forms again at the top, for the whole level.

constexpr int kFallerForming = 0, kFallerFalling = 1, kFallerHit = 2;

// One frame for every faller; on Medium and Hard one passing through the
// hero catches him (heroCaught).
void updateFallers();
