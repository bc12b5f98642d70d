#include "platform/sdl/sample_ring.h"

#include <algorithm>

namespace pc {

std::size_t SampleRing::push(const int16_t* samples, std::size_t count) {
  const std::size_t fitting = std::min(count, kQueueCapSamples - size_);
  for (std::size_t i = 0; i < fitting; ++i) samples_[(first_ + size_ + i) % kQueueCapSamples] = samples[i];
  size_ += fitting;
  return count - fitting;
}

std::size_t SampleRing::pull(int16_t* samples, std::size_t count) {
  const std::size_t taken = std::min(count, size_);
  for (std::size_t i = 0; i < taken; ++i) samples[i] = samples_[(first_ + i) % kQueueCapSamples];
  std::fill(samples + taken, samples + count, int16_t{0});
  first_ = (first_ + taken) % kQueueCapSamples;
  size_ -= taken;
  return count - taken;
}

}  // namespace pc
