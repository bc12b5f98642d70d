#include "platform/sdl/sdl_audio.h"

#include <algorithm>

#include "platform/audio.h"

namespace pc {
namespace {

constexpr std::size_t kCapSamples = kSampleRate / 20;  // 50 ms
constexpr int kDeviceBufferSamples = 512;              // about 11 ms

}  // namespace

std::size_t samplesUnderCap(std::size_t queuedBytes, std::size_t count) {
  const std::size_t queued = queuedBytes / sizeof(int16_t);
  return queued >= kCapSamples ? 0 : std::min(count, kCapSamples - queued);
}

bool SdlAudio::open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kDeviceBufferSamples;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);  // SDL converts if the device differs
  if (device_ == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::play(const int16_t* samples, std::size_t count) {
  if (device_ == 0 || samples == nullptr) return;
  const std::size_t fitting = samplesUnderCap(SDL_GetQueuedAudioSize(device_), count);
  if (fitting > 0) SDL_QueueAudio(device_, samples, static_cast<Uint32>(fitting * sizeof(int16_t)));
}

void SdlAudio::close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
}

}  // namespace pc
