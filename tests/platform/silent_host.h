#pragma once
// A host with no display whose clock stands still and which throws away all
// it is given: for tests and benchmarks that only need a host to be there.
#include <cstddef>
#include <cstdint>

#include "platform/host.h"

class SilentHost : public pc::Host {
 public:
  bool hasDisplay() const override { return false; }
  uint64_t now() override { return 0; }
  void waitUntil(uint64_t) override {}
  void pollEvents() override {}
  void present(const pc::DisplayMemory&) override {}
  void playAudio(const int16_t*, std::size_t) override {}
};
