#include "machine_fixture.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/interrupts.h"

namespace {

std::vector<uint64_t> tickTimes;
bool acknowledge = true;

void recordTick() {
  tickTimes.push_back(pc::machineTime());
  if (acknowledge) pc::outp(0x20, 0x20);
}

class TimerTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    tickTimes.clear();
    acknowledge = true;
  }
};

TEST_F(TimerTest, TicksComeAtTheRateTheDivisorGives) {
  struct Case {
    uint16_t divisor;  // 0 stands for 65536
    std::size_t ticksInASecond;
  };
  for (const Case& c : {Case{0, 18}, Case{12428, 96}, Case{1193, 1000}}) {
    host.clock = 0;
    pc::resetMachine();
    tickTimes.clear();
    pc::setVector(pc::kTimerVector, recordTick);
    setTimerDivisor(0, c.divisor);
    runFor(pc::kPitHz);
    ASSERT_EQ(tickTimes.size(), c.ticksInASecond) << c.divisor;
    uint64_t period = c.divisor == 0 ? 65536 : c.divisor;
    for (std::size_t i = 0; i < tickTimes.size(); ++i) EXPECT_EQ(tickTimes[i], (i + 1) * period) << c.divisor;
  }
}

TEST_F(TimerTest, LatchedCountReadsBackLowThenHigh) {
  setTimerDivisor(0, 12428);
  runFor(pc::kPitHz / 60);  // to the first refresh, 19,886 clocks in; a tick came at 12,428
  pc::outp(0x43, 0x00);     // latch channel 0
  runFor(pc::kPitHz / 60);  // the latch holds the count of that moment
  int low = pc::inp(0x40), high = pc::inp(0x40);
  EXPECT_EQ(high << 8 | low, 12428 - (19886 - 12428));
}

TEST_F(TimerTest, BiosHandlerKeepsTheTimeOfDay) {
  pc::biosSetPowerOnTime(10, 0, 0);
  pc::resetMachine();
  uint32_t start = pc::biosTickCount();
  EXPECT_EQ(start, 655435u);  // 36,000 s at 18.2065 a second, rounded up
  EXPECT_EQ(pc::dosTimeOfDay().hour, 10);
  EXPECT_EQ(pc::dosTimeOfDay().minute, 0);
  EXPECT_EQ(pc::dosTimeOfDay().second, 0);
  runFor(10 * pc::kPitHz);
  EXPECT_EQ(pc::biosTickCount() - start, 182u);
  EXPECT_EQ(pc::dosTimeOfDay().second, 10);
  pc::biosSetPowerOnTime(0, 0, 0);
}

TEST_F(TimerTest, TheDosSecondMovesOnAfterTheTicksCountedForIt) {
  struct Case {
    int hour, minute, second;
    uint32_t ticksIn;  // BIOS ticks run before asking
  };
  // 23:59:59 is cut short by midnight, when the count goes back to 0: 15
  // ticks of it, the last one the 15th.
  for (const Case& c : {Case{10, 0, 0, 0}, Case{10, 0, 0, 7}, Case{23, 59, 59, 0}, Case{23, 59, 59, 14}}) {
    pc::biosSetPowerOnTime(c.hour, c.minute, c.second);
    pc::resetMachine();
    auto runBiosTicks = [](uint32_t count) {
      const uint32_t target = (pc::biosTickCount() + count) % pc::kBiosTicksPerDay;
      while (pc::biosTickCount() != target) pc::waitForInterrupt();
    };
    runBiosTicks(c.ticksIn);
    const uint32_t ticks = pc::biosTicksToNextDosSecond();
    const int second = pc::dosTimeOfDay().second;
    ASSERT_GE(ticks, 1u);
    runBiosTicks(ticks - 1);
    EXPECT_EQ(pc::dosTimeOfDay().second, second) << c.hour << ":" << c.minute << ":" << c.second << "+" << c.ticksIn;
    runBiosTicks(1);
    EXPECT_EQ(pc::dosTimeOfDay().second, (second + 1) % 60)
        << c.hour << ":" << c.minute << ":" << c.second << "+" << c.ticksIn;
  }
  pc::biosSetPowerOnTime(0, 0, 0);
}

TEST_F(TimerTest, UnacknowledgedTickHoldsBackTheNextOnes) {
  acknowledge = false;
  pc::setVector(pc::kTimerVector, recordTick);
  runFor(pc::kPitHz);
  EXPECT_EQ(tickTimes.size(), 1u);
  pc::outp(0x20, 0x20);
  runFor(pc::kPitHz / 18);
  EXPECT_EQ(tickTimes.size(), 2u);
}

TEST_F(TimerTest, DisabledInterruptsDeliverNothingButTimeGoesOn) {
  pc::setVector(pc::kTimerVector, recordTick);
  pc::disableInterrupts();
  runFor(pc::kPitHz / 2);
  EXPECT_TRUE(tickTimes.empty());
  EXPECT_GE(host.presents, 29);  // the screen is still shown
  pc::enableInterrupts();
  pc::waitForInterrupt();
  ASSERT_EQ(tickTimes.size(), 2u);  // those of the last tenth of a second, at their own times
  EXPECT_EQ(tickTimes[0], 8 * 65536u);
  EXPECT_EQ(tickTimes[1], 9 * 65536u);
}

TEST_F(TimerTest, LongStallDeliversOnlyTheLastTenthOfASecond) {
  pc::setVector(pc::kTimerVector, recordTick);
  setTimerDivisor(0, 12428);
  host.clock = 5 * pc::kPitHz;  // the program was busy for five seconds
  pc::waitForInterrupt();
  EXPECT_GE(tickTimes.size(), 9u);
  EXPECT_LE(tickTimes.size(), 10u);
  EXPECT_GE(tickTimes.front(), host.clock - pc::kPitHz / 10);
  runFor(pc::kPitHz);
  EXPECT_NEAR(static_cast<double>(tickTimes.size()), 96 + 10, 1);
}

TEST_F(TimerTest, DisplayRefreshesSixtyTimesASecond) {
  runFor(pc::kPitHz);
  EXPECT_EQ(host.presents, 60);
  EXPECT_EQ(pc::display().refreshCount, 60u);
}

// A desktop's host: every wake-up costs, so it is woken for what can
// change anything, counted here.
class DesktopHost : public RecordingHost {
 public:
  bool realTime() const override { return true; }
  bool consumesAudio() const override { return hearing; }
  void waitUntil(uint64_t until) override {
    ++wakes;
    RecordingHost::waitUntil(until);
  }
  bool hearing = false;
  int wakes = 0;
};

TEST(DesktopWaits, WakesForTicksForNewPicturesAndToFeedTheSound) {
  struct Case {
    uint16_t timerDivisor;  // 0 stands for 65536, the BIOS's 18.2 a second
    bool hearing, picturesChange;
    int fewestWakes, mostWakes, presents;  // in the first second
    const char* what;
  };
  // Beside the ticks, one wake shows the first picture.
  const Case cases[] = {
      {12428, false, false, 97, 97, 1, "the game's ticks, a still picture: shown once"},
      {12428, true, false, 97, 97, 1, "the ticks feed the sound often enough"},
      {12428, false, true, 97 + 11, 97 + 12, 12, "12 new pictures a second"},
      {0, false, false, 19, 19, 1, "the BIOS's ticks only"},
      {0, true, false, 50, 50 + 19, 1, "the sound fed every 20 ms, and the BIOS's ticks"},
  };
  for (const Case& c : cases) {
    DesktopHost host;
    host.hearing = c.hearing;
    pc::installHost(&host);
    pc::resetMachine();
    pc::displayToChange().videoMode = pc::kEgaVideoMode;
    if (c.timerDivisor != 0) {
      pc::outp(0x43, 0x34);
      pc::outp(0x40, c.timerDivisor & 0xFF);
      pc::outp(0x40, c.timerDivisor >> 8);
    }
    uint64_t nextPicture = 0;
    int wakes = 0, presents = 0;
    while (host.clock < pc::kPitHz) {
      if (c.picturesChange && host.clock >= nextPicture) {
        ++pc::displayToChange().pages[0][0];  // a frame drawn, as 12 a second in play
        nextPicture += pc::kPitHz / 12;
      }
      wakes = host.wakes;
      presents = host.presents;
      pc::waitForInterrupt();
    }
    EXPECT_GE(wakes, c.fewestWakes) << c.what;
    EXPECT_LE(wakes, c.mostWakes) << c.what;
    EXPECT_EQ(presents, c.presents) << c.what;
    EXPECT_EQ(pc::display().refreshCount, host.clock * 60 / pc::kPitHz)
        << c.what << ": every refresh counts, shown or not";
    pc::installHost(nullptr);
  }
}

using Feed = pc::Host::AudioFeed;

// A desktop whose sound device is in one of its states: none, let go for a
// quiet spell, playing and fed on time, or pulling on its own thread, which
// makes what is due at each of its pulls, 20 ms apart, while the program
// sleeps.
class DeviceHost : public DesktopHost {
 public:
  Feed audioFeed() const override { return feed; }
  void waitUntil(uint64_t until) override {
    for (; feed == Feed::kByDevice && nextPull < until; nextPull += pc::kPitHz / 50) {
      clock = std::max(clock, nextPull);
      pc::deliverWhileAsleep();
    }
    DesktopHost::waitUntil(until);
  }
  Feed feed = Feed::kOnTime;
  uint64_t nextPull = 0;
};

// Counts, and every fourth tick turns the speaker on or off, so that what
// is heard shows when each tick came.
uint16_t frameClock = 0;
void countTick() {
  tickTimes.push_back(pc::machineTime());
  ++frameClock;
  if (tickTimes.size() % 4 == 0) pc::outp(0x61, pc::inp(0x61) ^ 0x03);
  pc::outp(0x20, 0x20);
}

// A fresh machine on `host` with the game's 96 ticks a second, counted,
// and a tone of 1 kHz ready for the speaker.
void startGameTimer(pc::Host& host) {
  pc::installHost(&host);
  pc::resetMachine();
  pc::outp(0x43, 0x34);
  pc::outp(0x40, 12428 & 0xFF);
  pc::outp(0x40, 12428 >> 8);
  pc::outp(0x43, 0xB6);
  pc::outp(0x42, 1193 & 0xFF);
  pc::outp(0x42, 1193 >> 8);
  pc::setVector(pc::kTimerVector, countTick);
  tickTimes.clear();
}

TEST(DesktopWaits, AFrameOfTicksWakesOnlyForWhatCanChangeAnything) {
  struct Case {
    bool hearing;
    Feed feed;
    bool picturesChange;         // a new picture drawn in each frame
    bool soundSetUp;             // and a sound set up for the timer to start
    int fewestWakes, mostWakes;  // in the first second, 12 frames of 8 ticks
    const char* what;
  };
  const Case cases[] = {
      {false, Feed::kOnTime, false, false, 12, 12, "no sound device: the last tick of each frame"},
      {true, Feed::kAtWakes, false, true, 24, 24,
       "a device let go: also the first tick, where a sound the frame set up begins"},
      {true, Feed::kAtWakes, false, false, 12, 12, "a device let go and no sound to come: the last tick only"},
      {true, Feed::kOnTime, false, false, 50, 50 + 12,
       "a playing device: fed every 20 ms, and the last tick of each frame"},
      {true, Feed::kByDevice, false, false, 12, 12, "a device that makes what is due as it pulls: as with none"},
      {true, Feed::kByDevice, true, false, 12, 12,
       "a new picture each frame: shown as the program goes to sleep, with no wake for its refresh"},
  };
  std::vector<int16_t> fedOnTime;
  for (const Case& c : cases) {
    DeviceHost host;
    host.hearing = c.hearing;
    host.feed = c.feed;
    startGameTimer(host);
    pc::displayToChange().videoMode = pc::kEgaVideoMode;
    for (int frame = 0; frame < 12; ++frame) {
      if (c.picturesChange) ++pc::displayToChange().pages[0][0];
      if (c.soundSetUp) pc::soundComing();
      frameClock = 0;
      while (frameClock < 8) pc::waitForTimerTicks(8 - frameClock);
      EXPECT_EQ(frameClock, 8) << c.what << ": no tick past the frame's";
    }
    EXPECT_GE(host.wakes, c.fewestWakes) << c.what;
    EXPECT_LE(host.wakes, c.mostWakes) << c.what;
    EXPECT_EQ(host.presents, c.picturesChange ? 12 : 1) << c.what << ": every new picture shown, once";
    EXPECT_EQ(pc::display().refreshCount, host.clock * 60 / pc::kPitHz) << c.what << ": every refresh counts";
    ASSERT_EQ(tickTimes.size(), 96u) << c.what;
    for (std::size_t i = 0; i < tickTimes.size(); ++i)
      EXPECT_EQ(tickTimes[i], (i + 1) * 12428) << c.what << ": every tick at its own time";
    if (c.feed == Feed::kOnTime && c.hearing) fedOnTime = host.audio;
    if (c.feed == Feed::kByDevice) {
      EXPECT_GT(std::count(fedOnTime.begin(), fedOnTime.end(), int16_t{0}), 0);
      EXPECT_LT(std::count(fedOnTime.begin(), fedOnTime.end(), int16_t{0}), 40000) << "the speaker was heard";
      EXPECT_TRUE(host.audio == fedOnTime) << c.what << ": the same sound, to the sample, as when the game feeds it";
    }
    pc::installHost(nullptr);
  }
}

// A desktop on which a key comes at a set time, and whose first sleep may
// end late.
class LateHost : public DesktopHost {
 public:
  void waitUntil(uint64_t until) override {
    clock = std::max(clock, std::min(until, keyTime)) + (late ? 0 : lateBy);
    late = true;
  }
  void pollEvents() override {
    if (clock >= keyTime && !keySent) keySent = pc::pushKey("Space", true);
  }
  uint64_t keyTime = UINT64_MAX, lateBy = 0;
  bool keySent = false, late = false;
};

TEST(TickWaits, ALongCountIsNoStallButAKeyEndsItAndALateWakeDropsTheOldTicks) {
  constexpr uint64_t kTick = 12428;
  struct Case {
    uint64_t keyAt, lateBy;
    std::size_t ticks;   // delivered when the wait returns
    uint64_t firstTick;  // the machine time of the first, each next one a period on
    const char* what;
  };
  const Case cases[] = {
      {UINT64_MAX, 0, 60, kTick, "60 ticks slept through on purpose: all come"},
      {20 * kTick + 5, 0, 20, kTick, "a key after the 20th: the wait ends there"},
      // The first picture is shown as the program goes to sleep, so its
      // first sleep is the one to the 60th tick.
      {UINT64_MAX, pc::kPitHz, 60, ((60 * kTick + pc::kPitHz - pc::kPitHz / 10) / kTick + 1) * kTick,
       "the sleep a second late: 60 from the last tenth of a second before its end on"},
  };
  for (const Case& c : cases) {
    LateHost host;
    host.keyTime = c.keyAt;
    host.lateBy = c.lateBy;
    startGameTimer(host);
    pc::waitForTimerTicks(60);
    ASSERT_EQ(tickTimes.size(), c.ticks) << c.what;
    for (std::size_t i = 0; i < tickTimes.size(); ++i) EXPECT_EQ(tickTimes[i], c.firstTick + i * kTick) << c.what;
    pc::installHost(nullptr);
  }
}

// A desktop whose user presses a key, or closes the window, at a set time;
// the key may wake it, or wait for its next wake.
class UserHost : public DeviceHost {
 public:
  bool inputWakes() const override { return keyWakes; }
  void waitUntil(uint64_t until) override { DeviceHost::waitUntil(keyWakes ? std::min(until, userAt) : until); }
  void pollEvents() override {
    if (clock < userAt || acted) return;
    acted = true;
    if (closes) {
      pc::requestClose();
    } else {
      pc::pushKey("Space", true);
    }
  }
  uint64_t userAt = UINT64_MAX;
  bool closes = false, keyWakes = true, acted = false;
};

int closesSeen = 0;
void countClose() { ++closesSeen; }

TEST(KeyWaits, OnlyAKeyOrACloseEndsItAndOnlyThePictureAndTheSoundWakeIt) {
  constexpr uint64_t kTick = 12428;
  struct Case {
    bool hearing;
    Feed feed;
    bool closes, keyWakes, soundSetUp;
    uint64_t userAt, seenAt;
    int fewestWakes, mostWakes;
    const char* what;
  };
  constexpr uint64_t kTwoSeconds = 2 * pc::kPitHz + 5, kSecondAndAHalf = pc::kPitHz + pc::kPitHz / 2;
  // Two seconds of waiting; the first picture is shown as the program goes
  // to sleep, and beside the user's own wake a still machine looks in once
  // a second.
  const Case cases[] = {
      {false, Feed::kOnTime, false, true, false, kTwoSeconds, kTwoSeconds, 3, 3,
       "no sound device: each second, the key"},
      {true, Feed::kAtWakes, false, true, true, kTwoSeconds, kTwoSeconds, 3, 3,
       "a device let go and a sound set up: also the first tick, for it"},
      {true, Feed::kOnTime, false, true, false, kTwoSeconds, kTwoSeconds, 100, 100 + 3,
       "a playing device: fed every 20 ms"},
      {true, Feed::kByDevice, false, true, false, kTwoSeconds, kTwoSeconds, 3, 3,
       "a device that makes what is due as it pulls: as with none"},
      {false, Feed::kOnTime, true, true, false, kSecondAndAHalf, kSecondAndAHalf, 2, 2,
       "a close after one and a half seconds ends it"},
      {false, Feed::kOnTime, false, false, false, kTwoSeconds, 193 * kTick, 193, 193 + 1,
       "a key that wakes nothing: every tick looks"},
  };
  for (const Case& c : cases) {
    UserHost host;
    host.hearing = c.hearing;
    host.feed = c.feed;
    host.closes = c.closes;
    host.keyWakes = c.keyWakes;
    host.userAt = c.userAt;
    startGameTimer(host);
    pc::displayToChange().videoMode = pc::kEgaVideoMode;
    closesSeen = 0;
    pc::setCloseHandler(countClose);
    if (c.soundSetUp) pc::soundComing();
    pc::waitForKeyboard();
    EXPECT_EQ(host.clock, c.seenAt) << c.what << ": it returns as soon as it sees the user act";
    EXPECT_EQ(closesSeen, c.closes ? 1 : 0) << c.what;
    EXPECT_GE(host.wakes, c.fewestWakes) << c.what;
    EXPECT_LE(host.wakes, c.mostWakes) << c.what;
    ASSERT_EQ(tickTimes.size(), c.seenAt / kTick) << c.what << ": every tick up to then has come";
    for (std::size_t i = 0; i < tickTimes.size(); ++i)
      EXPECT_EQ(tickTimes[i], (i + 1) * kTick) << c.what << ": every tick at its own time";
    pc::setCloseHandler(nullptr);
    pc::installHost(nullptr);
  }
}

// A run on a virtual clock whose script looks at the machine (or presses a
// key) at a set time: what it sees has every tick before that time.
class ScriptedHost : public RecordingHost {
 public:
  void waitUntil(uint64_t until) override { RecordingHost::waitUntil(std::min(until, lookAt)); }
  void pollEvents() override {
    if (clock < lookAt || looked) return;
    looked = true;
    ticksSeen = tickTimes.size();
    pc::pushKey("Space", true);
  }
  uint64_t lookAt = UINT64_MAX;
  bool looked = false;
  std::size_t ticksSeen = 0;
};

TEST(TickWaits, ALookFromOutsideSeesEveryTickBeforeIt) {
  constexpr uint64_t kTick = 12428;
  struct Case {
    bool forKey;
    uint64_t lookAt;
    const char* what;
  };
  const Case cases[] = {
      {false, 7 * kTick + 100, "a count of ticks, looked at after the 7th"},
      {false, 7 * kTick, "a count of ticks, looked at as the 7th is due: not yet delivered"},
      {true, 30 * kTick + 9000, "a key wait, looked at after the 30th"},
  };
  for (const Case& c : cases) {
    ScriptedHost host;
    host.lookAt = c.lookAt;
    startGameTimer(host);
    pc::displayToChange().videoMode = pc::kEgaVideoMode;
    if (c.forKey) {
      pc::waitForKeyboard();
    } else {
      pc::waitForTimerTicks(60);
    }
    EXPECT_EQ(host.ticksSeen, (c.lookAt - 1) / kTick) << c.what;
    EXPECT_EQ(tickTimes.size(), c.lookAt / kTick) << c.what << ": the key ends the wait";
    pc::installHost(nullptr);
  }
}

int closeEntries = 0;
std::size_t ticksSeenByClose = 0;

void closeThatWaits() {
  ++closeEntries;
  pc::requestClose();  // the user closes again while the program shuts down
  std::size_t before = tickTimes.size();
  while (tickTimes.size() < before + 3) pc::waitForInterrupt();
  ticksSeenByClose = tickTimes.size() - before;
}

TEST_F(TimerTest, CloseHandlerRunsAtAWaitAndItsOwnWaitsDoNotRestartIt) {
  closeEntries = 0;
  pc::setVector(pc::kTimerVector, recordTick);
  pc::setCloseHandler(closeThatWaits);
  pc::requestClose();
  EXPECT_EQ(closeEntries, 0);  // only at a wait point
  pc::waitForInterrupt();
  EXPECT_EQ(closeEntries, 1);
  EXPECT_EQ(ticksSeenByClose, 3u);  // interrupts go on inside it
}

}  // namespace
