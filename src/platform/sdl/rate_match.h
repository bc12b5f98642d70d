#pragma once
// A sound device's clock is never quite the desktop's: SDL's null device
// sleeps a period between pulls and runs slow by however late its sleeps
// end, more so on a busy desktop. The game makes its samples by the
// desktop's clock, so what it feeds is matched to the rate the device is
// measured to take them at, and the queue is steered back when it strays:
// it then stays well under its cap, with room for a device thread that is
// held up for a while. What stands queued right after a feed is how far
// the game's sound runs ahead of what is heard, whenever the feed comes,
// so that is what is steered.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace pc {

class RateMatch {
 public:
  using Clock = std::chrono::steady_clock;

  // In samples: `ahead`, the least the queue is to hold right after a
  // feed; `slack`, how far above that it may stray before it is steered;
  // `period`, what the device takes at each pull.
  RateMatch(std::size_t ahead, std::size_t slack, std::size_t period) : ahead_(ahead), slack_(slack), period_(period) {}

  // The device has taken `pulled` samples since it last started, the last
  // period of them at `lastPull`, which it plays until a period later.
  void deviceTook(uint64_t pulled, Clock::time_point lastPull, Clock::time_point now);
  // The device starts again: its rate is measured afresh (the last one
  // stands meanwhile).
  void restart();

  // `count` samples into `out`, which has room for 2 x count: samples left
  // out or said twice evenly, by the device's rate and how much stands
  // `queued` for it before the feed (with what it still plays of its last
  // pull). The number made.
  std::size_t match(const int16_t* samples, std::size_t count, std::size_t queued, int16_t* out);

  // Device samples taken for each one made, as last measured (1 until then).
  double deviceRate() const { return rate_; }
  // Of its last pull, what the device had not played yet at the last look.
  std::size_t stillPlaying() const { return playing_; }

 private:
  struct Mark {
    Clock::time_point at;
    uint64_t played = 0;
  };
  static constexpr std::size_t kMarks = 9;  // a second's rate, from marks an eighth apart

  std::size_t ahead_, slack_, period_;
  std::array<Mark, kMarks> marks_{};
  std::size_t markCount_ = 0;  // the newest is marks_[(markCount_ - 1) % kMarks]
  std::size_t playing_ = 0;
  double rate_ = 1.0;
  static constexpr uint64_t kWhole = uint64_t{1} << 32;
  uint64_t phase_ = 0;  // what is owed of the next sample made, in kWhole's parts
};

}  // namespace pc
