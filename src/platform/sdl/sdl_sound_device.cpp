/*
 * Keeps a playback device that a second thread closes and reopens on request. Callers set the
 * wanted state under the mutex and wake that thread, which compares it with the device id, makes
 * the slow SDL calls unlocked and stores the result. A successful open must come first, since it
 * starts the thread; close joins the thread before it touches the device.
 */
#include "platform/sdl/sdl_sound_device.h"

namespace pc {

bool SoundDevice::open(const SDL_AudioSpec& wanted, std::string& error) {
  wanted_ = wanted;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted_, nullptr, 0);  // SDL converts
  if (device == 0) {
    error = SDL_GetError();
    return false;
  }
  device_ = device;
  wantOpen_ = true;
  keeper_ = std::thread([this] { keep(); });
  return true;
}

void SoundDevice::want(bool open) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (wantOpen_ == open) return;
    wantOpen_ = open;
    if (open) failed_ = false;
  }
  asked_.notify_one();
}

SDL_AudioDeviceID SoundDevice::ready() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return wantOpen_ ? device_.load() : 0;
}

// Sleeps until asked; the thread costs nothing while the device stays as
// it is.
void SoundDevice::keep() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    asked_.wait(lock, [this] { return stopping_ || wantOpen_ != (device_ != 0); });
    if (stopping_) return;
    const bool open = wantOpen_;
    // Zeroed before the lock is let go, so that ready never hands out an id about to be closed.
    const SDL_AudioDeviceID closing = device_.exchange(0);
    lock.unlock();
    if (closing != 0) SDL_CloseAudioDevice(closing);
    const SDL_AudioDeviceID opened = open ? SDL_OpenAudioDevice(nullptr, 0, &wanted_, nullptr, 0) : 0;
    lock.lock();
    device_ = opened;
    // A failed opening withdraws the request; otherwise the wait above would end at once and try
    // again without pause.
    if (open && opened == 0) {
      failed_ = true;
      wantOpen_ = false;
    }
  }
}

void SoundDevice::close() {
  if (keeper_.joinable()) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    asked_.notify_one();
    keeper_.join();
  }
  const SDL_AudioDeviceID device = device_.exchange(0);
  if (device != 0) SDL_CloseAudioDevice(device);
  wantOpen_ = false;
}

}  // namespace pc
