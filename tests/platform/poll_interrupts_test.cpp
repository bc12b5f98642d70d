// The timed demo's poll: on a desktop it never sleeps, yet the ticks and the
// pictures still come at their times; what the waits sleep is counted so the
// timing can leave the game's own clock out.
#include "machine_fixture.h"
#include "platform/interrupts.h"

namespace {

// A desktop, whose clock runs by itself (every look finds it later), or a
// headless host, whose clock moves only when the PC waits.
class CountingHost : public RecordingHost {
 public:
  explicit CountingHost(bool desktop) : desktop(desktop) {}
  bool realTime() const override { return desktop; }
  uint64_t now() override { return desktop ? clock += kStep : clock; }
  void waitUntil(uint64_t until) override {
    ++sleeps;
    RecordingHost::waitUntil(until);
  }
  static constexpr uint64_t kStep = 100;  // PIT clocks a look
  bool desktop;
  int sleeps = 0;
};

int ticks = 0;
void countTick() {
  ++ticks;
  pc::outp(0x20, 0x20);
}

struct Case {
  const char* what;
  bool realTime, polls;  // pollInterrupts, else waitForInterrupt
  bool sleeps, sleepCounted;
  int fewestPresents, mostPresents;  // a desktop shows only new pictures, a headless host every refresh
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class PollInterrupts : public MachineTest, public testing::WithParamInterface<Case> {};

INSTANTIATE_TEST_SUITE_P(Hosts, PollInterrupts,
                         testing::Values(Case{"desktop", true, false, true, true, 12, 13},
                                         Case{"desktopPolls", true, true, false, false, 12, 13},
                                         Case{"headlessPolls", false, true, true, false, 60, 60}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_P(PollInterrupts, TicksAndPicturesComeAtTheirTimes) {
  const Case& c = GetParam();
  CountingHost machineHost(c.realTime);
  pc::installHost(&machineHost);
  resetEverything();
  pc::displayToChange().videoMode = pc::kEgaVideoMode;
  setTimerDivisor(0, 12428);  // the game's 96 a second
  pc::setVector(pc::kTimerVector, countTick);
  ticks = 0;
  uint64_t nextPicture = 0;
  while (machineHost.clock < pc::kPitHz) {
    if (machineHost.clock >= nextPicture) {
      ++pc::displayToChange().pages[0][0];  // a new picture, 12 a second
      nextPicture += pc::kPitHz / 12;
    }
    if (c.polls) {
      pc::pollInterrupts();
    } else {
      pc::waitForInterrupt();
    }
  }
  EXPECT_EQ(ticks, 96);
  EXPECT_GE(machineHost.presents, c.fewestPresents);
  EXPECT_LE(machineHost.presents, c.mostPresents);
  EXPECT_EQ(machineHost.sleeps > 0, c.sleeps);
  EXPECT_EQ(pc::realTimeSleptClocks() > 0, c.sleepCounted);
  pc::installHost(&host);
}

}  // namespace
