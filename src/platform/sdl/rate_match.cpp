#include "platform/sdl/rate_match.h"

#include <algorithm>

#include "platform/audio.h"

namespace pc {
namespace {

constexpr auto kMarkEvery = std::chrono::milliseconds(125);
// Short of what it is to hold or beyond its slack above that, the queue is
// steered back by two fifths more or less for every 10 ms it strays, within
// half again more and down to a quarter: a device a fifth slow stays under
// the cap before its rate is known, and so does the long feed of a game
// held up for tens of milliseconds by a busy desktop.
constexpr double kSteerSamples = kSampleRate / 100.0;
constexpr double kSteerPerSpan = 0.4;
constexpr double kFewest = 0.25, kMost = 1.5;

}  // namespace

// The device's pulls come a period at a time, but it plays each out
// evenly: what it has played, and what stands queued, are counted as it
// hears them, so neither jumps by a period at every pull.
void RateMatch::deviceTook(uint64_t pulled, Clock::time_point lastPull, Clock::time_point now) {
  const auto since = std::chrono::duration_cast<std::chrono::microseconds>(now - lastPull).count();
  const auto played = static_cast<std::size_t>(std::max<int64_t>(0, since) * kSampleRate / 1'000'000);
  playing_ = played >= period_ || pulled < period_ ? 0 : period_ - played;
  const uint64_t heard = pulled - playing_;
  if (markCount_ > 0) {
    const Mark& newest = marks_[(markCount_ - 1) % kMarks];
    if (heard < newest.played) {
      markCount_ = 0;  // started again unsaid
    } else if (now - newest.at < kMarkEvery) {
      return;
    }
  }
  marks_[markCount_ % kMarks] = Mark{now, heard};
  ++markCount_;
  if (markCount_ < 2) return;
  const Mark& oldest = marks_[markCount_ <= kMarks ? 0 : markCount_ % kMarks];
  const double seconds = std::chrono::duration<double>(now - oldest.at).count();
  rate_ = static_cast<double>(heard - oldest.played) / (seconds * kSampleRate);
}

void RateMatch::restart() { markCount_ = 0; }

std::size_t RateMatch::match(const int16_t* samples, std::size_t count, std::size_t queued, int16_t* out) {
  const std::size_t ahead = queued + playing_ + count;
  double steer = 0.0;
  if (ahead > ahead_ + slack_) {
    steer = -static_cast<double>(ahead - ahead_ - slack_) / kSteerSamples * kSteerPerSpan;
  } else if (ahead < ahead_) {
    steer = static_cast<double>(ahead_ - ahead) / kSteerSamples * kSteerPerSpan;
  }
  // Stepped in whole numbers with a 32-bit fraction, without a branch: each
  // sample is written twice and counted as often as it is owed (0, 1 or 2
  // times, since at most half again more are made), which `out` has room for.
  const auto each = static_cast<uint64_t>(std::clamp(rate_ + steer, kFewest, kMost) * kWhole);
  uint64_t phase = phase_;
  std::size_t made = 0;
  for (std::size_t i = 0; i < count; ++i) {
    phase += each;
    out[made] = out[made + 1] = samples[i];
    made += phase >> 32;
    phase &= kWhole - 1;
  }
  phase_ = phase;
  return made;
}

}  // namespace pc
