#pragma once
// The machine is the program's: its thread holds it while it runs. While
// the program sleeps, the sound device's thread may take a turn to run what
// falls due meanwhile (the ticks on the way, the sound up to now), so that
// the program is not woken only to feed the device. The device's thread
// never waits for a turn: when the program is running, it goes without.
#include <mutex>

namespace pc {

class MachineTurns {
 public:
  // The program's thread: the machine is its from now on, or no longer.
  void take() {
    if (held_) return;
    mutex_.lock();
    held_ = true;
  }
  void give() {
    if (!held_) return;
    held_ = false;
    mutex_.unlock();
  }

  // The program's thread sleeps, and the machine is free meanwhile.
  template <typename Sleep>
  void sleeping(Sleep&& sleep) {
    const bool held = held_;
    give();
    sleep();
    if (held) take();
  }

  // Another thread: runs `what` if the program sleeps; whether it did.
  template <typename What>
  bool whileAsleep(What&& what) {
    if (!mutex_.try_lock()) return false;
    what();
    mutex_.unlock();
    return true;
  }

 private:
  std::mutex mutex_;
  bool held_ = false;  // the program's thread's own
};

}  // namespace pc
