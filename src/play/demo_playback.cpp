#include "play/demo_playback.h"

#include <string>

#include "kits/graphics/graphics.h"
#include "platform/dos.h"
#include "records/action_flags.h"
#include "records/episode.h"
#include "records/pages.h"
#include "records/play_state.h"
#include "records/resident.h"

uint8_t* demoInput() { return residentMemory.demoInput.get(); }

void markDemoEnd(uint8_t* input, int length) {
  if (length < 0) length = 0;  // a failed read plays nothing
  if (length < kDemoInputSize) input[length] = kDemoEnd;
}

bool readDemoRecording(int level) {
  uint8_t* input = demoInput();
  if (!input) return false;
  const std::string name = std::string(episode().prefix) + ".d" + std::to_string(level);
  const int handle = pc::dosOpen(name.c_str(), pc::FileMode::read);
  if (handle < 0) return false;
  const int length = pc::dosRead(handle, input, kDemoInputSize);
  pc::dosClose(handle);
  markDemoEnd(input, length);
  return true;
}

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

void showDemoLabel() { gfx::copyRect(0, 192, 120, 199, page::kMenuPicture, 96, 192, page::kStaticSheet); }
