#pragma once
// What stands behind the PC: a window with audio (SDL) or a headless twin
// with a virtual clock. The machine asks the host for the time, for input
// and to show the screen; nothing in the program sees which host it is.
#include <cstddef>
#include <cstdint>

#include "platform/display.h"

namespace pc {

class Host {
 public:
  virtual ~Host() = default;
  // False when the host has no display (no window could be opened).
  virtual bool hasDisplay() const = 0;
  // Machine time in PIT clocks (1,193,182 a second) since power-on.
  virtual uint64_t now() = 0;
  // Sleeps until machine time `until` or until an input event arrives,
  // whichever is first. The headless host simply moves its clock on.
  virtual void waitUntil(uint64_t until) = 0;
  // Hands input that has arrived to the machine (pushKey, requestClose,
  // setGamepad) and runs anything due at the current time.
  virtual void pollEvents() = 0;
  // Shows the screen; called once per display refresh that is due.
  virtual void present(const DisplayMemory& memory) = 0;
  // Mono 16-bit samples at kSampleRate, in machine-time order.
  virtual void playAudio(const int16_t* samples, std::size_t count) = 0;
  // False when the host throws every sample away (headless without a file
  // to write them to): the machine then makes none, only lets their time
  // pass. Asked at every render, so a host may change its mind.
  virtual bool consumesAudio() const { return true; }
  // How a real-time host's sound device is fed while the program sleeps:
  // the machine wakes to feed a playing device on time; one let go for a
  // quiet spell takes what is made at the next wake; a device whose own
  // thread takes what is due as it pulls (deliverWhileAsleep) needs no wake.
  enum class AudioFeed { kOnTime, kAtWakes, kByDevice };
  virtual AudioFeed audioFeed() const { return AudioFeed::kOnTime; }
  // True when the clock is the wall clock: every wake-up then costs the
  // desktop's CPU, so the machine wakes only for what can change anything,
  // and a sound device must be fed in time. False on a virtual clock, where
  // waking is free and the run must come out the same every time.
  virtual bool realTime() const { return false; }
  // False when input that arrives does not end waitUntil, but waits for
  // the next wake: a wait for a key then still wakes on every timer tick.
  virtual bool inputWakes() const { return true; }
  // False when nothing can be heard (no audio device): the sound kit then
  // reports that no FM music can be played.
  virtual bool hasAudio() const { return true; }
  // The process is about to end (dosExit): write out what must be complete,
  // such as a recording, and let the devices go.
  virtual void finish() {}
};

}  // namespace pc
