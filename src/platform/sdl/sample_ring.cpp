#include "platform/sdl/sample_ring.h"

#include <algorithm>

namespace pc {

// A feed cut at its end would jump from where the cut fell to the next
// feed's first sample: a click. Leaving out samples evenly through the
// feed instead plays it a little fast for a moment, which nobody hears.
std::size_t SampleRing::push(const int16_t* samples, std::size_t count) {
  const std::size_t fitting = std::min(count, kQueueCapSamples - size_);
  std::size_t end = (first_ + size_) % kQueueCapSamples;
  if (fitting == count) {
    const std::size_t before = std::min(count, kQueueCapSamples - end);
    std::copy(samples, samples + before, samples_.begin() + static_cast<std::ptrdiff_t>(end));
    std::copy(samples + before, samples + count, samples_.begin());
  } else {
    // The feed's last sample is always kept, and its first while two fit,
    // so it joins what is queued and what comes next.
    for (std::size_t i = 0; i < fitting; ++i) {
      const std::size_t from = fitting == 1 ? count - 1 : i * (count - 1) / (fitting - 1);
      samples_[end] = samples[from];
      end = end + 1 == kQueueCapSamples ? 0 : end + 1;
    }
  }
  size_ += fitting;
  return count - fitting;
}

std::size_t SampleRing::pull(int16_t* samples, std::size_t count) {
  const std::size_t taken = std::min(count, size_);
  const std::size_t before = std::min(taken, kQueueCapSamples - first_);
  const auto from = samples_.begin() + static_cast<std::ptrdiff_t>(first_);
  std::copy(from, from + static_cast<std::ptrdiff_t>(before), samples);
  std::copy(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(taken - before), samples + before);
  std::fill(samples + taken, samples + count, int16_t{0});
  first_ = (first_ + taken) % kQueueCapSamples;
  size_ -= taken;
  return count - taken;
}

void SampleRing::discard(std::size_t count) {
  const std::size_t gone = std::min(count, size_);
  first_ = (first_ + gone) % kQueueCapSamples;
  size_ -= gone;
}

}  // namespace pc
