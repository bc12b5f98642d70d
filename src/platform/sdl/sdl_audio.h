#pragma once
// The sound card of the host: 48 kHz mono, kept at most 50 ms ahead so
// what is heard follows the game closely. The device starts once a lead of
// samples is waiting, and pulls them in small periods, so the game's feeding
// at every timer tick keeps it supplied without filling the queue.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/sdl/sample_ring.h"

namespace pc {

// The device's period and the lead it starts with, in samples. The period
// is a whole number of milliseconds, which is how SDL's null device paces
// itself.
constexpr int kDeviceBufferSamples = 480;  // 10 ms
constexpr std::size_t kLeadSamples = 960;  // 20 ms

struct AudioCounts {
  uint64_t underruns = 0;  // periods the device found short
  uint64_t dropped = 0;    // samples that did not fit under the cap
  uint64_t matched = 0;    // samples left out or said twice to keep in step with the device
};

class SdlAudio {
 public:
  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() { close(); }

  // False when no device opens. The sound library's own complaints on the
  // way are kept from the terminal: the caller says it once.
  bool open(std::string& error);
  bool isOpen() const { return device_ != 0; }
  void play(const int16_t* samples, std::size_t count);
  // On: the device stops pulling and plays silence, the queue kept as it
  // is for when it goes on (the game is paused, no sound is made).
  void hold(bool on);
  void close();

  // Over the first five seconds of sound, and over the whole run.
  AudioCounts firstSeconds() const;
  AudioCounts whole() const;

 private:
  static void SDLCALL pull(void* self, Uint8* stream, int bytes);
  static constexpr std::size_t kStepChunk = 512;
  std::size_t keepInStep(const int16_t* samples, std::size_t count, int16_t* out);
  void pushUnderCap(const int16_t* samples, std::size_t count);

  SDL_AudioDeviceID device_ = 0;
  SampleRing ring_;
  bool started_ = false;
  bool held_ = false;
  uint64_t pulled_ = 0;  // samples the device has taken since it started
  uint64_t stepCount_ = 0;
  AudioCounts first_, whole_;
};

}  // namespace pc
