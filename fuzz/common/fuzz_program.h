#pragma once
// The program in the fuzzer's own process, on a host whose clock moves on at
// every wait. A fatal stop runs shutDown as in play; its key wait is ended by
// closing the window 50 ms of virtual time later (the calls fuzzed never
// wait), and its exit comes back here as an exception instead of ending the
// fuzzer.
#include <cstdint>
#include <string>

#include "devices/capture_host.h"
#include "kits/graphics/graphics_state.h"
#include "platform/dos.h"
#include "platform/machine.h"
#include "shell/entry.h"

namespace fuzzing {

struct ProgramExit {
  int code;
};

class FuzzProgram {
 public:
  FuzzProgram() {
    pc::setExitHook([](int code) { throw ProgramExit{code}; });
  }

  // Power-on state of the machine and the program, the DOS directory on
  // `folder`: at the first input and after every stop, which leaves the
  // program half shut down. True when it powered on, so that the caller
  // prepares what start-up would have.
  bool powerOnIfStopped(const std::string& folder) {
    if (!stopped_) return false;
    ::powerOn(host_);
    host_.display = true;
    resetProgram();
    gfx::resetGraphicsKit();
    pc::setDosCurrentDirectory(folder);
    stopped_ = false;
    return true;
  }

  // Runs the call; false when the program ended inside it.
  template <typename Call>
  bool run(Call call) {
    host_.closeAt = host_.clock + pc::kPitHz / 20;
    try {
      call();
    } catch (const ProgramExit&) {
      stopped_ = true;
      return false;
    }
    return true;
  }

 private:
  CaptureHost host_;
  bool stopped_ = true;
};

}  // namespace fuzzing
