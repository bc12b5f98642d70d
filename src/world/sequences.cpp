#include "world/sequences.h"

#include "levels/touch_frames.h"
#include "world/render_state.h"

// Not drawn yet: play goes on at once, the level won or begun again.
void playCaught() {}
void celebrateLevel() {
  celebrate = 0;
  animateStatusIcons = 0;
}
void fadeToBlack() {}
