#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/sdl/sample_ring.h"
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
  struct Step {
    std::size_t push, pull;        // samples the game gives, then the device takes
    std::size_t dropped, missing;  // what did not fit, what the device did not get
    std::size_t left;
  };
  const Step steps[] = {
      {800, 0, 0, 0, 800},   {5000, 0, 3400, 0, kCap},  // the cap
      {1, 0, 1, 0, kCap},    {0, 2000, 0, 0, 400},
      {800, 0, 0, 0, 1200},  {0, 1500, 0, 300, 0},  // short: the rest is silence
      {kCap, kCap, 0, 0, 0},                        // round the end of the ring
  };
  pc::SampleRing ring;
  int16_t next = 1, expected = 1;
  std::vector<int16_t> in(5000), out(kCap);
  for (const Step& step : steps) {
    for (std::size_t i = 0; i < step.push; ++i) in[i] = next++;
    const std::size_t dropped = ring.push(in.data(), step.push);
    next = static_cast<int16_t>(next - dropped);  // what was dropped never comes out
    EXPECT_EQ(dropped, step.dropped);
    EXPECT_EQ(ring.pull(out.data(), step.pull), step.missing);
    for (std::size_t i = 0; i < step.pull; ++i)
      EXPECT_EQ(out[i], i < step.pull - step.missing ? expected++ : 0) << "sample " << i << " of " << step.pull;
    EXPECT_EQ(ring.size(), step.left);
  }
}

}  // namespace
