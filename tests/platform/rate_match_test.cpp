#include "platform/sdl/rate_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/sample_ring.h"

namespace {

using Clock = pc::RateMatch::Clock;
using std::chrono::microseconds;

constexpr std::size_t kLead = 960;    // the SDL host's 20 ms
constexpr std::size_t kPeriod = 480;  // and its device's 10 ms pulls

struct Outcome {
  std::size_t dropped = 0, short_ = 0;  // in samples
  std::size_t highest = 0;              // the queue's level, after the first second
};

// Five seconds of the game feeding 12 ms of sound every 12 ms and a device
// that pulls 10 ms at a time but at its own pace: `speed` of the desktop's,
// and once held up `stall` milliseconds, as a sleep-paced thread on a busy
// desktop never catches up.
Outcome play(double speed, int stall) {
  pc::RateMatch match(kLead, kPeriod);
  pc::SampleRing ring;
  Outcome outcome;
  const Clock::time_point start{};
  const std::vector<int16_t> feed(576, 1000);
  std::vector<int16_t> made(2 * feed.size()), pulled(kPeriod);
  const std::vector<int16_t> lead(kLead, 1000);
  ring.push(lead.data(), lead.size());
  uint64_t taken = 0;
  auto nextPull = microseconds(0);
  bool stalled = false;
  for (auto now = microseconds(0); now < microseconds(5'000'000); now += microseconds(12'000)) {
    while (nextPull <= now) {
      outcome.short_ += ring.pull(pulled.data(), kPeriod);
      taken += kPeriod;
      nextPull += microseconds(static_cast<int64_t>(10'000 / speed));
      if (!stalled && now >= microseconds(2'000'000)) {
        nextPull += microseconds(stall * 1000);
        stalled = true;
      }
    }
    match.deviceTook(taken, start + now);
    const std::size_t count = match.match(feed.data(), feed.size(), ring.size(), made.data());
    outcome.dropped += ring.push(made.data(), count);
    if (now >= microseconds(1'000'000)) outcome.highest = std::max(outcome.highest, ring.size());
  }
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
  }
}

TEST(RateMatch, MeasuresTheDevicesRateAndMeasuresAfreshAfterARestart) {
  pc::RateMatch match(kLead, kPeriod);
  const Clock::time_point start{};
  EXPECT_DOUBLE_EQ(match.deviceRate(), 1.0);  // nothing measured yet
  for (int ms = 0; ms <= 2000; ms += 10)
    match.deviceTook(static_cast<uint64_t>(ms) * 48 * 9 / 10, start + std::chrono::milliseconds(ms));
  EXPECT_NEAR(match.deviceRate(), 0.9, 0.001);
  match.restart();
  // A restarted device counts from 0 again: its first marks give no rate
  // of their own, so the last one stands until a quarter second has passed.
  const auto again = start + std::chrono::seconds(10);
  match.deviceTook(0, again);
  EXPECT_NEAR(match.deviceRate(), 0.9, 0.001);
  for (int ms = 10; ms <= 1000; ms += 10)
    match.deviceTook(static_cast<uint64_t>(ms) * 48, again + std::chrono::milliseconds(ms));
  EXPECT_NEAR(match.deviceRate(), 1.0, 0.001);
}

}  // namespace
