#pragma once
// The sound device itself, let go while nothing is heard: SDL's audio
// thread wakes every period even while paused, which is most of what a
// still game costs. Opening and closing take the device's thread up or
// down and can take a while on a sound server, so after the first opening
// they happen on a keeper thread of their own, and the game's thread only
// asks and looks.
#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace pc {

class SoundDevice {
 public:
  SoundDevice() = default;
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice() { close(); }

  // Opens the device paused, here and now; false when there is none.
  bool open(const SDL_AudioSpec& wanted, std::string& error);
  // Asks for the device to be open (paused) or closed; returns at once.
  void want(bool open);
  // The device while it is open as wanted, 0 otherwise (also while it is
  // being opened or closed). Stays valid until want(false).
  SDL_AudioDeviceID ready() const;
  // True once an opening asked for failed: the device has gone away.
  bool failed() const { return failed_.load(); }
  void close();

 private:
  void keep();

  SDL_AudioSpec wanted_{};
  std::thread keeper_;
  mutable std::mutex mutex_;
  std::condition_variable asked_;
  bool wantOpen_ = false;
  bool stopping_ = false;
  std::atomic<SDL_AudioDeviceID> device_{0};
  std::atomic<bool> failed_{false};
};

}  // namespace pc
