#pragma once
// A sound device's clock is never quite the desktop's: SDL's null device
// sleeps a period between pulls and runs slow by however late its sleeps
// end, more so on a busy desktop. The game makes its samples by the
// desktop's clock, so what it feeds is matched to the rate the device is
// measured to take them at, and the queue is steered back to its lead when
// it strays: it then stays well under its cap, with room for a device
// thread that is held up for a while.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace pc {

class RateMatch {
 public:
  using Clock = std::chrono::steady_clock;

  // `lead`: the queue's lowest level to keep; `slack`: how far above it
  // it may stray before it is steered (about a device period), in samples.
  RateMatch(std::size_t lead, std::size_t slack) : lead_(lead), slack_(slack) {}

  // The device has taken `pulled` samples since it last started, by `now`.
  void deviceTook(uint64_t pulled, Clock::time_point now);
  // The device starts again: its rate is measured afresh (the last one
  // stands meanwhile).
  void restart();

  // `count` samples into `out`, which has room for 2 x count: samples left
  // out or said twice evenly, by the device's rate and the queue's `level`.
  // The number made.
  std::size_t match(const int16_t* samples, std::size_t count, std::size_t level, int16_t* out);

  // Device samples taken for each one made, as last measured (1 until then).
  double deviceRate() const { return rate_; }

 private:
  struct Mark {
    Clock::time_point at;
    uint64_t pulled = 0;
  };
  static constexpr std::size_t kMarks = 9;  // a second's rate, from marks an eighth apart

  std::size_t lead_, slack_;
  std::array<Mark, kMarks> marks_{};
  std::size_t markCount_ = 0;  // the newest is marks_[(markCount_ - 1) % kMarks]
  double rate_ = 1.0;
  double phase_ = 0.0;  // what is owed of the next sample made
};

}  // namespace pc
