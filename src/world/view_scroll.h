#pragma once
// The view follows the hero by at most one cell a frame on each axis.

// How far the level's picture moves on the screen this frame: 0 or +-8 pixels.
struct ViewShift {
  int dx = 0, dy = 0;
};

// Moves scrollX and scrollY one cell towards the hero where he has left the
// centre of the window, and the hero's screen position with them.
ViewShift scrollView();
