/*
 * Feeds the play loop one byte of input a frame, from a file or from the keys being recorded.
 * readDemoRecording fills the shared resident buffer, then each playDemoFrame call turns byte
 * demoFrame into ActionFlags. The caller starts demoFrame at 0 and advances it after each frame.
 * The same calls take the times that demoStopwatch reports.
 */
#include "play/demo_playback.h"

#include <chrono>
#include <string>

#include "kits/graphics/graphics.h"
#include "platform/dos.h"
#include "platform/ports.h"
#include "platform/wait.h"
#include "records/action_flags.h"
#include "records/demo_mode.h"
#include "records/episode.h"
#include "records/pages.h"
#include "records/play_state.h"
#include "records/resident.h"

namespace {

int framesRecorded = 0;
struct FrameTime {
  std::chrono::steady_clock::time_point at;
  uint64_t slept = 0;  // the waits' sleep until then
};
FrameTime firstFrame, lastFrame;
int framesTimed = 0;
bool timed = false;

uint8_t bitsOfKeys() {
  return static_cast<uint8_t>((ActionFlags.up ? kDemoUp : 0) | (ActionFlags.down ? kDemoDown : 0) |
                              (ActionFlags.right ? kDemoRight : 0) | (ActionFlags.left ? kDemoLeft : 0) |
                              (ActionFlags.slime ? kDemoSlime : 0));
}

}  // namespace

uint8_t* demoInput() { return residentMemory.demoInput.get(); }

void markDemoEnd(uint8_t* input, int length) {
  if (length < 0) length = 0;  // a failed read plays nothing
  // A length of 0 puts the mark in the first byte, so playDemoFrame gives false at frame 0.
  if (length < kDemoInputSize) input[length] = kDemoEnd;
}

bool readDemoRecording(int level) {
  uint8_t* input = demoInput();
  // Tested before the file is opened, so that this return leaves no handle open.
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
  // Each call ends the frame before it.
  lastFrame = {std::chrono::steady_clock::now(), pc::realTimeSleptClocks()};
  if (demoFrame == 0) firstFrame = lastFrame;
  // At the call for frame 3, frames 0 to 2 have ended, so three are counted.
  framesTimed = demoFrame;
  uint8_t* input = demoInput();
  if (!input || demoFrame < 0 || demoFrame >= kDemoInputSize) return false;
  if (demoRecording) {
    if (demoFrame >= kDemoInputSize - 1) return false;
    // Up and left held give 0x01 | 0x08 = 0x09. The end bit is never among these, so a recorded
    // byte cannot stop the play below.
    input[demoFrame] = bitsOfKeys();
    framesRecorded = demoFrame + 1;
    ActionFlags.anyKey = 0;  // the player's keys are the play, not the end of it
  } else if (ActionFlags.anyKey) {
    return false;
  }
  const uint8_t bits = input[demoFrame];
  if (bits & kDemoEnd) return false;
  // Each flag holds its bit's own value, which counts as pressed, so a
  // recorded play and its replay see the same flags.
  ActionFlags.up = bits & kDemoUp;
  ActionFlags.down = bits & kDemoDown;
  ActionFlags.right = bits & kDemoRight;
  ActionFlags.left = bits & kDemoLeft;
  ActionFlags.slime = bits & kDemoSlime;
  return true;
}

void setDemoTimed(bool on) { timed = on; }
bool demoTimed() { return timed; }

DemoStopwatch demoStopwatch() {
  // Both ends carry the running sleep total, so only sleep between them is taken off: 10 seconds
  // apart with 3 slept gives 7.
  const double slept = static_cast<double>(lastFrame.slept - firstFrame.slept) / pc::kPitHz;
  return {framesTimed, std::chrono::duration<double>(lastFrame.at - firstFrame.at).count() - slept};
}

int demoFramesRecorded() { return framesRecorded; }

void resetDemoPlayback() {
  // The stopwatch's marks stay; the next playDemoFrame at frame 0 sets them anew.
  framesRecorded = 0;
  timed = false;
}
void showDemoLabel() { gfx::copyRect(0, 192, 120, 199, page::kMenuPicture, 96, 192, page::kStaticSheet); }
