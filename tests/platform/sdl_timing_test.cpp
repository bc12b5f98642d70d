#include <gtest/gtest.h>

#include <chrono>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_clock.h"

namespace {

using std::chrono::hours;
using std::chrono::nanoseconds;
using std::chrono::seconds;

TEST(SdlClock, CountsPitClocksExactlyOverLongRuns) {
  EXPECT_EQ(pc::pitClocksIn(seconds(1)), 1193182u);
  EXPECT_EQ(pc::pitClocksIn(nanoseconds(838)), 0u);  // one clock is 838.1 ns
  EXPECT_EQ(pc::pitClocksIn(nanoseconds(839)), 1u);
  EXPECT_EQ(pc::pitClocksIn(hours(24 * 365 * 10) + seconds(1)), (24ull * 3600 * 365 * 10 + 1) * 1193182);
  EXPECT_EQ(pc::pitClocksIn(nanoseconds(-5)), 0u);
}

TEST(SdlClock, SleepsNeverEndEarly) {
  EXPECT_EQ(pc::millisecondsFor(0), 0);
  EXPECT_EQ(pc::millisecondsFor(1), 1);
  EXPECT_EQ(pc::millisecondsFor(12428), 11);  // one tick at 96 a second: 10.4 ms
  EXPECT_EQ(pc::millisecondsFor(1193182), 1000);
  EXPECT_EQ(pc::millisecondsFor(~0ull), 1000);  // and wake at least once a second
}

TEST(SdlAudio, KeepsAtMostFiftyMillisecondsQueued) {
  constexpr std::size_t kCap = 2400;  // samples at 48 kHz
  EXPECT_EQ(pc::samplesUnderCap(0, 800), 800u);
  EXPECT_EQ(pc::samplesUnderCap(0, 5000), kCap);
  EXPECT_EQ(pc::samplesUnderCap(2 * 2000, 800), 400u);
  EXPECT_EQ(pc::samplesUnderCap(2 * kCap, 1), 0u);
  EXPECT_EQ(pc::samplesUnderCap(2 * (kCap + 100), 1), 0u);
}

}  // namespace
