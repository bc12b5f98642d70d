#pragma once
// The sound card of the host: 48 kHz mono, kept at most 50 ms ahead so
// what is heard follows the game closely.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace pc {

class SdlAudio {
 public:
  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() { close(); }

  bool open(std::string& error);  // false when no device opens
  bool isOpen() const { return device_ != 0; }
  void play(const int16_t* samples, std::size_t count);  // drops what would pass the cap
  void close();

 private:
  SDL_AudioDeviceID device_ = 0;
};

// How many of `count` new samples fit when `queuedBytes` are already waiting.
std::size_t samplesUnderCap(std::size_t queuedBytes, std::size_t count);

}  // namespace pc
