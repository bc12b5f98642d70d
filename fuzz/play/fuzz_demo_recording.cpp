// Any bytes as a demo file, read over a longer recording without an end:
// the playback takes exactly the frames of the file up to its first end bit
// and never reads past the file's bytes or the buffer.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/fuzz_folder.h"
#include "common/fuzz_program.h"
#include "play/demo_playback.h"
#include "records/action_flags.h"
#include "records/play_state.h"
#include "records/resident.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// The frames a file of these bytes holds.
int framesOf(const uint8_t* data, std::size_t size) {
  const std::size_t kept = std::min<std::size_t>(size, kDemoInputSize);
  const uint8_t* end = std::find_if(data, data + kept, [](uint8_t bits) { return (bits & kDemoEnd) != 0; });
  return static_cast<int>(end - data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const fuzzing::FuzzFolder folder("demo_recording");
  static fuzzing::FuzzProgram program;
  if (size > 2 * kDemoInputSize) return 0;
  folder.write("lq3.d0", data, size);
  if (program.powerOnIfStopped(folder.path())) residentMemory.demoInput = allocateBlock(kDemoInputSize);
  std::memset(demoInput(), kDemoRight, kDemoInputSize);  // the recording before, all of it play

  check(program.run([] { check(readDemoRecording(0)); }));
  ActionFlags.anyKey = 0;
  for (demoFrame = 0; playDemoFrame(); ++demoFrame) {
    check(demoFrame < static_cast<int>(size));
    check(ActionFlags.right == (data[demoFrame] & kDemoRight));
  }
  check(demoFrame == framesOf(data, size));
  return 0;
}
