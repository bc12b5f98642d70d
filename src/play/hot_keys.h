#pragma once
// The keys that act at once, between frames: menu, overlays, speed, slime
// refill, quit, level warp.

enum class HotKeyResult {
  play,   // go on with this pass
  again,  // start the pass again, no frame this time
  leave,  // the play loop returns
};

HotKeyResult pollHotKeys();

// X and K held: a level number typed and Enter. 1 to 20 starts that level.
void levelWarp();
// The leading decimal digits of `text`; a number too big for a level is 0.
int leadingNumber(const char* text);
