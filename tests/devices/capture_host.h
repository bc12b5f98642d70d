#pragma once
// A host for tests: a virtual clock that moves on at every wait, keys
// pressed at given machine times, every audio sample kept and a note of
// what the screen showed at each refresh and at each wait.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "shell/entry.h"

class CaptureHost : public pc::Host {
 public:
  struct KeyEvent {
    uint64_t time;
    std::string key;
    bool pressed;
  };

  bool hasDisplay() const override { return display; }
  uint64_t now() override { return clock; }
  void waitUntil(uint64_t until) override {
    if (!keys.empty() && keys.front().time < until) until = std::max(clock, keys.front().time);
    if (closeAt < until) until = std::max(clock, closeAt);
    if (until > clock) clock = until;
  }
  void pollEvents() override {
    if (onWait) onWait(pc::display(), clock);
    if (clock >= closeAt) {
      closeAt = UINT64_MAX;
      pc::requestClose();
    }
    while (!keys.empty() && keys.front().time <= clock) {
      pc::pushKey(keys.front().key, keys.front().pressed);
      keys.pop_front();
    }
  }
  void present(const pc::DisplayMemory& memory) override {
    ++presents;
    if (onPresent) onPresent(memory, clock);
  }
  void playAudio(const int16_t* data, std::size_t count) override { samples.insert(samples.end(), data, data + count); }

  // A press and its release 50 ms later, `seconds` after power-on.
  void pressAt(double seconds, const std::string& key) {
    uint64_t at = static_cast<uint64_t>(seconds * pc::kPitHz);
    keys.push_back({at, key, true});
    keys.push_back({at + pc::kPitHz / 20, key, false});
  }

  bool display = true;
  uint64_t clock = 0;
  uint64_t closeAt = UINT64_MAX;  // the user closes the window then
  int presents = 0;
  std::vector<int16_t> samples;
  std::deque<KeyEvent> keys;  // in time order
  std::function<void(const pc::DisplayMemory&, uint64_t)> onPresent;
  std::function<void(const pc::DisplayMemory&, uint64_t)> onWait;  // at every wait of the program
};

// Everything back to a fresh start (the machine at power-on, the kits and
// the program's records) with this host installed.
inline void powerOn(CaptureHost& host) {
  host.clock = 0;
  host.samples.clear();
  host.keys.clear();
  host.presents = 0;
  host.closeAt = UINT64_MAX;
  pc::installHost(&host);
  resetEverything();
}
