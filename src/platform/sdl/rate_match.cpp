#include "platform/sdl/rate_match.h"

#include <algorithm>

#include "platform/audio.h"

namespace pc {
namespace {

constexpr auto kMarkEvery = std::chrono::milliseconds(125);
// Below its lead or beyond its slack above it the queue is steered back by two fifths more or less for
// every 10 ms it strays, within half again either way: a device a quarter
// slow stays under the cap before its rate is known.
constexpr double kSteerSamples = kSampleRate / 100.0;
constexpr double kSteerPerSpan = 0.4;
constexpr double kFewest = 0.5, kMost = 1.5;

}  // namespace

void RateMatch::deviceTook(uint64_t pulled, Clock::time_point now) {
  if (markCount_ > 0 && pulled < marks_[0].pulled) markCount_ = 0;  // started again unsaid
  if (markCount_ > 0) {
    const Mark& newest = marks_[(markCount_ - 1) % kMarks];
    if (now - newest.at < kMarkEvery) return;
  }
  marks_[markCount_ % kMarks] = Mark{now, pulled};
  ++markCount_;
  if (markCount_ < 2) return;
  const Mark& oldest = marks_[markCount_ <= kMarks ? 0 : markCount_ % kMarks];
  const double seconds = std::chrono::duration<double>(now - oldest.at).count();
  rate_ = static_cast<double>(pulled - oldest.pulled) / (seconds * kSampleRate);
}

void RateMatch::restart() { markCount_ = 0; }

std::size_t RateMatch::match(const int16_t* samples, std::size_t count, std::size_t level, int16_t* out) {
  double steer = 0.0;
  if (level > lead_ + slack_) {
    steer = -static_cast<double>(level - lead_ - slack_) / kSteerSamples * kSteerPerSpan;
  } else if (level < lead_) {
    steer = static_cast<double>(lead_ - level) / kSteerSamples * kSteerPerSpan;
  }
  const double each = std::clamp(rate_ + steer, kFewest, kMost);
  std::size_t made = 0;
  for (std::size_t i = 0; i < count; ++i) {
    phase_ += each;
    while (phase_ >= 1.0) {
      out[made++] = samples[i];
      phase_ -= 1.0;
    }
  }
  return made;
}

}  // namespace pc
