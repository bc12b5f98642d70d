/*
 * Tests the game's timer interrupt and the speaker effects it steps, on virtual time. TimerTest
 * installs the timer at power-on, lets ticks pass and reads FrameClock, the BIOS tick count, the
 * effect step and the speaker gate. The footstep test uses the headless host instead, records
 * eight clicks to a WAV file and measures their length and pitch from the samples. Time moves on
 * only while something waits, so a test has to wait for ticks before it looks at their results.
 */
#include "devices/timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "capture_host.h"
#include "devices/speaker.h"
#include "music/music.h"
#include "platform/audio.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/host_factory.h"
#include "platform/interrupts.h"
#include "platform/options.h"
#include "platform/ports.h"
#include "platform/wait.h"
#include "records/game_settings.h"
#include "shell/entry.h"

namespace {

// A tick of 12428 PIT counts lasts about 10.4 ms, so 96 of them make a second.
constexpr double kTickSeconds = 12428.0 / pc::kPitHz;

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    powerOn(host);
    // Read before installTimer() replaces the vector; the shutdown test compares against it.
    biosHandler = pc::getVector(pc::kTimerVector);
    installTimer(kGameTimerDivisor);
  }
  // Lets `ticks` timer interrupts happen.
  void runTicks(int ticks) {
    // The difference is cut to 16 bits so that it survives the clock's wrap: from 65530 to 4 is 10
    // ticks.
    uint16_t start = FrameClock;
    while (static_cast<uint16_t>(FrameClock - start) < ticks) pc::waitForInterrupt();
  }
  // Bit 0 of port 61h gates timer channel 2 and bit 1 lets its output through to the speaker; a
  // tone needs both.
  bool speakerGated() { return (pc::inp(0x61) & 3) == 3; }
  double seconds() { return static_cast<double>(pc::machineTime()) / pc::kPitHz; }

  CaptureHost host;
  pc::InterruptHandler biosHandler = nullptr;
};

TEST_F(TimerTest, TicksNinetySixTimesASecondAndChainsEveryFourth) {
  uint32_t biosStart = pc::biosTickCount();
  double start = seconds();
  runTicks(96);
  // The start may fall anywhere between two ticks, hence a tolerance of one tick.
  EXPECT_NEAR(seconds() - start, 1.0, kTickSeconds);
  EXPECT_EQ(pc::biosTickCount() - biosStart, 24u);
}

TEST_F(TimerTest, AFrameOfEightTicksLastsEightyThreeMilliseconds) {
  // Starts the measurement right on a tick, so that whole ticks are timed: 8 * 10.4 ms is 83.3 ms.
  runTicks(1);
  double start = seconds();
  waitTicks(GameSettings.frameDelay);
  EXPECT_NEAR(seconds() - start, 0.0833, 0.0005);
}

TEST_F(TimerTest, ALoopOnTheTimeOfDayIsWokenByTheTicksThatMoveItOn) {
  runTicks(1);
  const uint32_t start = pc::biosTickCount();
  int waits = 0;
  while (pc::biosTickCount() < start + 10) {
    const uint32_t before = pc::biosTickCount();
    const uint16_t clock = FrameClock;
    waitForTimeOfDay();
    ++waits;
    EXPECT_EQ(pc::biosTickCount(), before + 1) << "wait " << waits;
    // The first wait may begin partway through a group of four ticks, so only the later ones have
    // a known length.
    if (waits > 1) {
      EXPECT_EQ(static_cast<uint16_t>(FrameClock - clock), 4) << "every fourth tick chains to it";
    }
  }
  EXPECT_EQ(waits, 10);
}

TEST_F(TimerTest, ALoopOnTheSecondsIsWokenOnlyOnTheTickThatMovesThemOn) {
  runTicks(1);
  for (int change = 0; change < 3; ++change) {
    const int second = pc::dosTimeOfDay().second;
    // Worked out before waiting, so that the wake-up can be checked against the exact BIOS tick.
    const uint32_t due = pc::biosTickCount() + pc::biosTicksToNextDosSecond();
    int waits = 0;
    while (pc::dosTimeOfDay().second == second) {
      waitForNextSecond();
      ++waits;
    }
    EXPECT_EQ(waits, 1) << "change " << change;
    EXPECT_EQ(pc::biosTickCount(), due) << "change " << change;
    // Woken on the tick that chained to the BIOS, not later: the next one
    // that chains is four ticks on.
    const uint16_t clock = FrameClock;
    waitForTimeOfDay();
    // A wake-up one tick late would leave only 3 ticks to the next chained one.
    EXPECT_EQ(static_cast<uint16_t>(FrameClock - clock), 4) << "change " << change;
  }
}

TEST_F(TimerTest, ShutdownGivesTheTimerBack) {
  runTicks(3);
  soundShutdown();
  EXPECT_EQ(pc::getVector(pc::kTimerVector), biosHandler);
  uint16_t clock = FrameClock;
  uint32_t biosStart = pc::biosTickCount();
  // Timed by the machine's clock, because FrameClock stands still after the shutdown and
  // runTicks() would never return. Half a second at the BIOS rate of about 18.2 ticks is 9, give
  // or take one.
  double start = seconds();
  while (seconds() - start < 0.5) pc::waitForInterrupt();
  EXPECT_EQ(FrameClock, clock);
  EXPECT_NEAR(pc::biosTickCount() - biosStart, 0.5 * pc::kBiosTicksPerSecond, 1.0);
}

TEST_F(TimerTest, StepZeroOnlyWaits) {
  // An effect that ends resets the step counter, so the level-complete
  // tune's three-tick step 0 is heard in full as silence.
  startEffect(missEffect);
  runTicks(1 + 20 + 20);
  // The step is -1 when no effect runs; the first one must be over before the tune starts.
  ASSERT_EQ(effectStep(), -1);
  startEffect(levelCompleteEffect);
  // Two ticks are still inside the silent step 0, and the third moves on to step 1 and opens the
  // gate.
  runTicks(2);
  EXPECT_EQ(effectStep(), 0);
  EXPECT_FALSE(speakerGated());
  runTicks(1);
  EXPECT_EQ(effectStep(), 1);
  EXPECT_TRUE(speakerGated());
}

TEST_F(TimerTest, AFirstNoteOfNoLengthPlaysNothing) {
  static const uint8_t kSilent[] = {0x03, 0xE8, 1, 0, 0x03, 0xE8, 0, 0};
  startEffect(kSilent);
  size_t before = host.samples.size();
  runTicks(3);
  EXPECT_EQ(effectStep(), -1);
  EXPECT_FALSE(speakerGated());
  // Looks at the samples themselves, as a click that came and went would not show in the gate at
  // the end.
  for (size_t i = before; i < host.samples.size(); ++i) ASSERT_EQ(host.samples[i], 0) << i;
}

TEST_F(TimerTest, StopEffectSilencesAtOnce) {
  startEffect(caughtEffect);
  runTicks(5);
  // Makes sure there is a sound to stop. No tick passes between stopEffect() and the next check,
  // so the silence cannot come from the timer handler.
  ASSERT_TRUE(speakerGated());
  stopEffect();
  EXPECT_FALSE(speakerGated());
  EXPECT_EQ(effectStep(), -1);
  // Further ticks must not bring the stopped effect back.
  runTicks(30);
  EXPECT_FALSE(speakerGated());
}

TEST_F(TimerTest, NothingStartsWhileAllSoundIsOff) {
  GameSettings.soundMode = 0;
  startEffect(jumpEffect);
  EXPECT_EQ(effectStep(), -1);
}

TEST_F(TimerTest, EveryEffectEndsWithTheSpeakerOff) {
  for (SpeakerEffect effect : {secretWordEffect, levelCompleteEffect, successEffect, murkleEffect, pourEffect,
                               caughtEffect, questionMarkEffect, missEffect, footstepEffect, jumpEffect}) {
    startEffect(effect);
    runTicks(1);
    for (int ticks = 0; effectStep() >= 0; ++ticks) {
      // About 4 seconds: an effect that never ends fails here instead of hanging the test.
      ASSERT_LT(ticks, 400);
      runTicks(1);
    }
    EXPECT_FALSE(speakerGated());
  }
}

// Mono 16-bit samples of a WAV file the headless host wrote.
std::vector<int16_t> readWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples;
  // Samples start after the 44-byte header, low byte first, and an odd last byte is dropped. Going
  // through uint8_t keeps a low byte of 0x80 or more from being sign-extended over the high one.
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2)
    samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8));
  return samples;
}

// The footstep is one tick of divisor 16147: a click of about 74 Hz. Eight
// clicks, heard through the headless host's recording as the speaker's cone
// makes them: each is loud for about one tick (the cone's ringing after the
// gate closes fades within a few milliseconds), and its loud stretches of
// one sign last at most the note's half period, which the longest reaches.
TEST(Footstep, IsOneTickOfSeventyFourHertzInTheRecording) {
  std::string wav = ::testing::TempDir() + "footstep.wav";
  pc::HostOptions options;
  options.headless = true;
  options.audioOut = wav;
  std::string error;
  std::unique_ptr<pc::Host> host = pc::makeHost(options, error);
  ASSERT_TRUE(host) << error;
  // The same order as powerOn() followed by the fixture's timer install, done by hand because this
  // host is not a CaptureHost.
  pc::installHost(host.get());
  resetEverything();
  installTimer(kGameTimerDivisor);
  waitTicks(2);
  for (int click = 0; click < 8; ++click) {
    startEffect(footstepEffect);
    // One tick of sound and about two of quiet, some 20 ms, which is well over the half period
    // that separates clicks below.
    waitTicks(3);
  }
  soundShutdown();
  host->finish();
  std::vector<int16_t> sound = readWav(wav);
  ASSERT_FALSE(sound.empty());

  // About 6.8 ms. It serves both as the gap that ends a click and as the limit for a stretch of
  // one sign.
  const double halfPeriod = 16147.0 / 2 / pc::kPitHz * pc::kSampleRate;  // in samples
  // An eighth of the highest peak: with a peak of 8000, samples below 1000 are passed over. They
  // end neither a click nor a run by themselves, so zero crossings and faint ringing do no harm.
  const int loud = *std::max_element(sound.begin(), sound.end()) / 8;
  std::vector<std::size_t> clickLengths, runs;
  std::size_t clickStart = 0, lastLoud = 0, runStart = 0;
  bool inClick = false, runPositive = false;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    if (std::abs(sound[i]) < loud) continue;
    const bool positive = sound[i] > 0;
    if (inClick && i - lastLoud > halfPeriod) {  // a quiet stretch longer than the note's half: a new click
      // Both ends count: loud from sample 100 to sample 150 is 51 samples. The run is closed at
      // the last loud sample too, so the quiet after it is not measured.
      clickLengths.push_back(lastLoud + 1 - clickStart);
      runs.push_back(lastLoud + 1 - runStart);
      inClick = false;
    }
    if (!inClick) {
      inClick = true;
      clickStart = runStart = i;
      runPositive = positive;
    } else if (positive != runPositive) {
      runs.push_back(i - runStart);
      runStart = i;
      runPositive = positive;
    }
    lastLoud = i;
  }
  // The last click has no later loud sample to close it.
  if (inClick) {
    clickLengths.push_back(lastLoud + 1 - clickStart);
    runs.push_back(lastLoud + 1 - runStart);
  }
  ASSERT_EQ(clickLengths.size(), 8u);
  // One tick of 10.4 ms, with 3 ms allowed for the ringing and the threshold.
  for (std::size_t length : clickLengths) EXPECT_NEAR(length, kTickSeconds * pc::kSampleRate, 0.003 * pc::kSampleRate);
  std::size_t longest = *std::max_element(runs.begin(), runs.end());
  // The slack of 1.5 samples covers edges that fall between whole samples.
  EXPECT_LE(longest, halfPeriod + 1.5);
  // Two half periods make a full one, and the divisor 16147 gives 1193182 / 16147, or 73.9 Hz.
  EXPECT_NEAR(pc::kSampleRate / (2.0 * longest), 73.9, 0.5);
  // The host is destroyed at the end of this scope, so it is taken out first and no pointer to it
  // stays behind.
  pc::installHost(nullptr);
}

}  // namespace
