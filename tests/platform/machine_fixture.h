#pragma once
// A machine on a host whose clock only moves when the PC waits, and which
// keeps everything the PC sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/host.h"
#include "platform/machine.h"
#include "platform/machine_internal.h"
#include "platform/ports.h"
#include "platform/wait.h"
#include "shell/entry.h"

class RecordingHost : public pc::Host {
 public:
  bool hasDisplay() const override { return true; }
  uint64_t now() override { return clock; }
  void waitUntil(uint64_t until) override { clock = std::max(clock, until); }
  void pollEvents() override {}
  void present(const pc::DisplayMemory&) override { ++presents; }
  void playAudio(const int16_t* samples, std::size_t count) override {
    audio.insert(audio.end(), samples, samples + count);
  }

  uint64_t clock = 0;
  int presents = 0;
  std::vector<int16_t> audio;
};

class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::installHost(&host);
    resetEverything();
  }
  void TearDown() override {
    resetEverything();
    pc::installHost(nullptr);
  }

  // Waits as a program would until `clocks` of machine time have passed.
  void runFor(uint64_t clocks) {
    uint64_t end = host.clock + clocks;
    while (host.clock < end) pc::waitForInterrupt();
  }
  // Waits until every scan-code byte has been sent.
  void sendKeys() {
    while (pc::keyboardBytePending()) pc::waitForInterrupt();
  }
  static void setTimerDivisor(int channel, uint16_t divisor) {
    pc::outp(0x43, channel == 0 ? 0x34 : 0xB6);
    pc::outp(static_cast<uint16_t>(0x40 + channel), divisor & 0xFF);
    pc::outp(static_cast<uint16_t>(0x40 + channel), divisor >> 8);
  }

  RecordingHost host;
};
