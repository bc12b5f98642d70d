#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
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

constexpr std::size_t kCap = 2400;  // samples at 48 kHz

TEST(SdlAudio, KeepsAtMostFiftyMillisecondsQueued) {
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
  int16_t next = 1, previous = 0;
  std::deque<int16_t> exact;  // what must come out, 0 where a thinned feed's sample stands
  std::vector<int16_t> in(5000), out(kCap);
  for (const Step& step : steps) {
    for (std::size_t i = 0; i < step.push; ++i) in[i] = next++;
    EXPECT_EQ(ring.push(in.data(), step.push), step.dropped);
    for (std::size_t i = 0; i < step.push - step.dropped; ++i) exact.push_back(step.dropped == 0 ? in[i] : 0);
    EXPECT_EQ(ring.pull(out.data(), step.pull), step.missing);
    for (std::size_t i = 0; i < step.pull; ++i) {
      SCOPED_TRACE(testing::Message() << "sample " << i << " of " << step.pull);
      if (i >= step.pull - step.missing) {
        EXPECT_EQ(out[i], 0);  // silence
        continue;
      }
      EXPECT_GT(out[i], previous);  // in the order given, nothing twice
      if (exact.front() != 0) {
        EXPECT_EQ(out[i], exact.front());
      }
      exact.pop_front();
      previous = out[i];
    }
    EXPECT_EQ(ring.size(), step.left);
  }
}

// At the cap a feed is thinned evenly instead of cut at its end: cut, it
// would jump from the cut to the next feed, and a jump is a click.
TEST(SdlAudio, LeavesOutWhatDoesNotFitEvenlyThroughTheFeed) {
  struct Case {
    std::size_t queued, feed;  // samples already waiting, samples given
  };
  const Case cases[] = {
      {kCap - 512, 600}, {kCap - 100, 512}, {kCap - 2, 512}, {kCap - 1, 512}, {1000, 2000}, {kCap - 300, 301},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.queued << " queued, " << c.feed << " given");
    pc::SampleRing ring;
    std::vector<int16_t> in(std::max(c.queued, c.feed)), out(kCap);
    std::fill(in.begin(), in.end(), int16_t{-1});
    ASSERT_EQ(ring.push(in.data(), c.queued), 0u);
    for (std::size_t i = 0; i < c.feed; ++i) in[i] = static_cast<int16_t>(i);  // a ramp
    const std::size_t room = kCap - c.queued;
    EXPECT_EQ(ring.push(in.data(), c.feed), c.feed - room);
    ASSERT_EQ(ring.pull(out.data(), kCap), 0u);
    const std::vector<int16_t> kept(out.begin() + static_cast<std::ptrdiff_t>(c.queued), out.end());
    // The feed's last sample is the last queued, so the next feed joins on;
    // its first too while two fit, so it joins what was queued.
    EXPECT_EQ(kept.back(), static_cast<int16_t>(c.feed - 1));
    if (room > 1) {
      EXPECT_EQ(kept.front(), 0);
    }
    // No gap wider than the feed spread evenly over the room allows.
    const auto widest = static_cast<int>((c.feed - 1 + room - 2) / std::max<std::size_t>(room - 1, 1));
    for (std::size_t i = 1; i < kept.size(); ++i) {
      EXPECT_GT(kept[i], kept[i - 1]) << "sample " << i;
      EXPECT_LE(kept[i] - kept[i - 1], widest) << "sample " << i;
    }
  }
}

}  // namespace
