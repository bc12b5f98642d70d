#include "platform/sdl/rate_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/sample_ring.h"

namespace {

using Clock = pc::RateMatch::Clock;
using std::chrono::microseconds;

constexpr std::size_t kAhead = 1920;  // the SDL host's 40 ms after a feed
constexpr std::size_t kSlack = 144;   // 3 ms
constexpr std::size_t kPeriod = 480;  // and its device's 10 ms pulls
constexpr std::size_t kStart = 1440;  // what it starts on

struct Outcome {
  std::size_t dropped = 0, short_ = 0;  // in samples
  std::size_t highest = 0;              // the queue's level, after the first second
  double matched = 0;                   // share of the samples fed after the first second
};

// Five seconds of the game feeding what it made since its last wake, at a
// wake every 20 ms and one at every frame's end between them, and a device
// that pulls 10 ms at a time but at its own pace: `speed` of the desktop's,
// and once held up `stall` milliseconds, as a sleep-paced thread on a busy
// desktop never catches up.
Outcome play(double speed, int stall) {
  pc::RateMatch match(kAhead, kSlack, kPeriod);
  pc::SampleRing ring;
  Outcome outcome;
  const Clock::time_point start{};
  const std::vector<int16_t> feed(2 * kPeriod * 4, 1000);
  std::vector<int16_t> made(2 * feed.size()), pulled(kPeriod);
  const std::vector<int16_t> lead(kStart, 1000);
  ring.push(lead.data(), lead.size());
  uint64_t taken = 0, fed = 0, fedLate = 0, matchedLate = 0;
  auto nextPull = microseconds(0), lastPull = microseconds(0);
  auto nextWake = microseconds(20'000), nextFrame = microseconds(83'333);
  bool stalled = false;
  for (auto now = microseconds(0); now < microseconds(5'000'000);) {
    now = std::min(nextWake, nextFrame);
    if (now == nextWake) nextWake += microseconds(20'000);
    if (now == nextFrame) nextFrame += microseconds(83'333);
    while (nextPull <= now) {
      outcome.short_ += ring.pull(pulled.data(), kPeriod);
      taken += kPeriod;
      lastPull = nextPull;
      nextPull += microseconds(static_cast<int64_t>(10'000 / speed));
      if (!stalled && now >= microseconds(2'000'000)) {
        nextPull += microseconds(stall * 1000);
        stalled = true;
      }
    }
    match.deviceTook(taken, start + lastPull, start + now);
    const auto count = static_cast<std::size_t>(static_cast<uint64_t>(now.count()) * 48 / 1000 - fed);
    fed += count;
    const std::size_t made_ = match.match(feed.data(), count, ring.size(), made.data());
    outcome.dropped += ring.push(made.data(), made_);
    if (now >= microseconds(1'000'000)) {
      outcome.highest = std::max(outcome.highest, ring.size());
      fedLate += count;
      matchedLate += made_ > count ? made_ - count : count - made_;
    }
  }
  outcome.matched = static_cast<double>(matchedLate) / static_cast<double>(fedLate);
  return outcome;
}

TEST(RateMatch, KeepsTheQueueUnderItsCapAndNeverDryWhateverTheDevicesPace) {
  struct Case {
    double speed;
    int stall;  // ms
    const char* what;
  };
  const Case cases[] = {
      {1.0, 0, "a device on the desktop's clock"},
      {0.98, 0, "the null device, 2 % slow"},
      {0.8, 0, "a fifth slow from the start, on a desktop with more work than cores"},
      {1.04, 0, "a device a little fast"},
      {0.9, 20, "a tenth slow and held up 20 ms"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = play(c.speed, c.stall);
    EXPECT_EQ(outcome.dropped, 0u) << c.what;
    EXPECT_EQ(outcome.short_, 0u) << c.what;
    // Kept near its lead, with room under the cap for a device thread held
    // up for a while (more than 5 ms: a queue left to sit near its cap
    // drops samples at every hold-up).
    if (c.stall == 0) {
      EXPECT_LE(outcome.highest, pc::kQueueCapSamples - 240) << c.what;
    }
    // No more samples left out or said twice than the device's pace asks:
    // a queue steered by when the feeds happen to come would alter many.
    EXPECT_LE(outcome.matched, std::abs(1.0 - c.speed) + 0.01) << c.what;
  }
}

TEST(RateMatch, CountsWhatTheDeviceStillPlaysOfItsLastPull) {
  struct Case {
    int msSincePull;
    std::size_t playing;
  };
  const Clock::time_point pull{};
  for (const Case& c : {Case{0, kPeriod}, Case{5, kPeriod / 2}, Case{10, 0}, Case{40, 0}}) {
    pc::RateMatch match(kAhead, kSlack, kPeriod);
    match.deviceTook(4 * kPeriod, pull, pull + std::chrono::milliseconds(c.msSincePull));
    EXPECT_EQ(match.stillPlaying(), c.playing) << c.msSincePull << " ms";
  }
}

TEST(RateMatch, MeasuresTheDevicesRateAndMeasuresAfreshAfterARestart) {
  pc::RateMatch match(kAhead, kSlack, kPeriod);
  const Clock::time_point start{};
  // Pulls of a period, each played out by the time of the look.
  const auto look = [&match](Clock::time_point at, uint64_t pulled) {
    match.deviceTook(pulled, at - std::chrono::milliseconds(10), at);
  };
  EXPECT_DOUBLE_EQ(match.deviceRate(), 1.0);  // nothing measured yet
  for (int ms = 0; ms <= 2000; ms += 10)
    look(start + std::chrono::milliseconds(ms), static_cast<uint64_t>(ms) * 48 * 9 / 10);
  EXPECT_NEAR(match.deviceRate(), 0.9, 0.001);
  match.restart();
  // A restarted device counts from 0 again: its first marks give no rate
  // of their own, so the last one stands until an eighth of a second has passed.
  const auto again = start + std::chrono::seconds(10);
  look(again, 0);
  EXPECT_NEAR(match.deviceRate(), 0.9, 0.001);
  for (int ms = 10; ms <= 1000; ms += 10) look(again + std::chrono::milliseconds(ms), static_cast<uint64_t>(ms) * 48);
  EXPECT_NEAR(match.deviceRate(), 1.0, 0.001);
}

}  // namespace
