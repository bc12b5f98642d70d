#pragma once
// A host that only keeps what it is given to play; time is what the test says.
#include <vector>

#include "platform/host.h"

class ListeningHost : public pc::Host {
 public:
  bool hasDisplay() const override { return false; }
  uint64_t now() override { return time; }
  void waitUntil(uint64_t until) override { time = until; }
  void pollEvents() override {}
  void present(const pc::DisplayMemory&) override {}
  void playAudio(const int16_t* samples, std::size_t count) override {
    heard.insert(heard.end(), samples, samples + count);
  }

  uint64_t time = 0;
  std::vector<int16_t> heard;
};
