#include "devices/timer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "capture_host.h"
#include "devices/speaker.h"
#include "menus/game_settings.h"
#include "music/music.h"
#include "platform/audio.h"
#include "platform/bios.h"
#include "platform/interrupts.h"
#include "platform/ports.h"
#include "platform/wait.h"
#include "shell/entry.h"

namespace {

constexpr double kTickSeconds = 12428.0 / pc::kPitHz;

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    powerOn(host);
    resetProgram();
    biosHandler = pc::getVector(pc::kTimerVector);
    installTimer(kGameTimerDivisor);
  }
  // Lets `ticks` timer interrupts happen.
  void runTicks(int ticks) {
    uint16_t start = FrameClock;
    while (static_cast<uint16_t>(FrameClock - start) < ticks) pc::waitForInterrupt();
  }
  bool speakerGated() { return (pc::inp(0x61) & 3) == 3; }
  double seconds() { return static_cast<double>(pc::machineTime()) / pc::kPitHz; }

  CaptureHost host;
  pc::InterruptHandler biosHandler = nullptr;
};

TEST_F(TimerTest, TicksNinetySixTimesASecondAndChainsEveryFourth) {
  uint32_t biosStart = pc::biosTickCount();
  double start = seconds();
  runTicks(96);
  EXPECT_NEAR(seconds() - start, 1.0, kTickSeconds);
  EXPECT_EQ(pc::biosTickCount() - biosStart, 24u);
}

TEST_F(TimerTest, AFrameOfEightTicksLastsEightyThreeMilliseconds) {
  runTicks(1);
  double start = seconds();
  waitTicks(GameSettings.frameDelay);
  EXPECT_NEAR(seconds() - start, 0.0833, 0.0005);
}

TEST_F(TimerTest, ShutdownGivesTheTimerBack) {
  runTicks(3);
  soundShutdown();
  EXPECT_EQ(pc::getVector(pc::kTimerVector), biosHandler);
  uint16_t clock = FrameClock;
  uint32_t biosStart = pc::biosTickCount();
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
  ASSERT_EQ(effectStep(), -1);
  startEffect(levelCompleteEffect);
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
  for (size_t i = before; i < host.samples.size(); ++i) ASSERT_EQ(host.samples[i], 0) << i;
}

TEST_F(TimerTest, StopEffectSilencesAtOnce) {
  startEffect(caughtEffect);
  runTicks(5);
  ASSERT_TRUE(speakerGated());
  stopEffect();
  EXPECT_FALSE(speakerGated());
  EXPECT_EQ(effectStep(), -1);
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
      ASSERT_LT(ticks, 400);
      runTicks(1);
    }
    EXPECT_FALSE(speakerGated());
  }
}

// The footstep is one tick of divisor 16147: a click of about 74 Hz.
TEST_F(TimerTest, TheFootstepIsOneTickOfSeventyFourHertz) {
  runTicks(2);
  size_t from = host.samples.size();
  startEffect(footstepEffect);
  runTicks(4);
  pc::renderAudioUntil(pc::machineTime());
  std::vector<int16_t> sound(host.samples.begin() + from, host.samples.end());

  size_t first = 0, last = 0, signChange = 0;
  bool heard = false;
  for (size_t i = 0; i < sound.size(); ++i) {
    if (sound[i] == 0) continue;
    if (!heard) first = i;
    if (heard && signChange == 0 && (sound[i] > 0) != (sound[first] > 0)) signChange = i;
    heard = true;
    last = i;
  }
  ASSERT_TRUE(heard);
  double heardSeconds = static_cast<double>(last - first + 1) / pc::kSampleRate;
  EXPECT_NEAR(heardSeconds, kTickSeconds, 2.0 / pc::kSampleRate);
  ASSERT_GT(signChange, first);
  double halfPeriod = static_cast<double>(signChange - first) / pc::kSampleRate;
  EXPECT_NEAR(1.0 / (2.0 * halfPeriod), 1193182.0 / 16147.0, 1.5);
}

}  // namespace
