#include "play/demo_playback.h"

#include "records/action_flags.h"
#include "records/play_state.h"
#include "records/resident.h"

uint8_t* demoInput() { return residentMemory.demoInput.get(); }

bool playDemoFrame() {
  const uint8_t* input = demoInput();
  if (ActionFlags.anyKey || !input || demoFrame < 0 || demoFrame >= kDemoInputSize) return false;
  const uint8_t bits = input[demoFrame];
  if (bits & kDemoEnd) return false;
  // Each flag holds its bit's own value, which counts as pressed.
  ActionFlags.up = bits & kDemoUp;
  ActionFlags.down = bits & kDemoDown;
  ActionFlags.right = bits & kDemoRight;
  ActionFlags.left = bits & kDemoLeft;
  ActionFlags.slime = bits & kDemoSlime;
  return true;
}
