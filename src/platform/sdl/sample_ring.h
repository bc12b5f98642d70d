#pragma once
// The samples waiting for the sound device: a fixed ring the game writes
// at its wait points and the device's thread reads (under the device's
// lock). What does not fit under the cap is left out evenly through the
// feed, what is missing is silence; both are counted, so a run can show
// that neither happened.
#include <array>
#include <cstddef>
#include <cstdint>

namespace pc {

constexpr std::size_t kQueueCapSamples = 2400;  // 50 ms at 48 kHz: what is heard follows the game closely

class SampleRing {
 public:
  // Adds what fits, spread over the whole feed; the number of samples left out.
  std::size_t push(const int16_t* samples, std::size_t count);
  // Fills `count` samples, silence where the ring runs dry; the number missing.
  std::size_t pull(int16_t* samples, std::size_t count);
  // Leaves out the oldest `count` samples (at most all of them).
  void discard(std::size_t count);
  std::size_t size() const { return size_; }

 private:
  std::array<int16_t, kQueueCapSamples> samples_{};
  std::size_t first_ = 0, size_ = 0;
};

}  // namespace pc
