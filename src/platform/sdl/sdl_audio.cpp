#include "platform/sdl/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "platform/audio.h"

namespace pc {
namespace {

constexpr uint64_t kFirstSamples = 5 * kSampleRate;
constexpr uint64_t kStepEvery = 100;
constexpr uint64_t kStepEveryFar = 20;
constexpr uint64_t kStepEveryNearCap = 5;

// Standard error goes nowhere while it lives.
class QuietStderr {
 public:
  QuietStderr() : saved_(::dup(STDERR_FILENO)) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
      ::dup2(null, STDERR_FILENO);
      ::close(null);
    }
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

}  // namespace

bool SdlAudio::open(std::string& error) {
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kDeviceBufferSamples;
  wanted.callback = pull;
  wanted.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);  // SDL converts if the device differs
  if (device_ == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;  // paused until the lead is there
}

void SdlAudio::pull(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  const auto count = static_cast<std::size_t>(bytes) / sizeof(int16_t);
  const bool short_ = audio.ring_.pull(reinterpret_cast<int16_t*>(stream), count) > 0;
  if (short_) {
    ++audio.whole_.underruns;
    if (audio.pulled_ < kFirstSamples) ++audio.first_.underruns;
  }
  audio.pulled_ += count;
}

// A device's clock is never quite the desktop's (SDL's null device runs 1
// to 3 % slow, by how late its sleeps end). While the queue stands well
// above its lead one sample in a hundred is left out, one in twenty when far
// above, one in five near the cap (a busy desktop keeps the device's thread
// waiting); while it stands well below one is said twice. So it neither
// fills to the cap nor runs dry. Until the device takes its first samples
// (its thread may start tens of milliseconds after it is told to) only the
// newest lead is kept: older sound was never going to be heard in time.
std::size_t SdlAudio::keepInStep(const int16_t* samples, std::size_t count, int16_t* out) {
  const bool running = pulled_ > 0;
  if (!running && count > kLeadSamples) {
    samples += count - kLeadSamples;
    count = kLeadSamples;
  }
  const std::size_t level = ring_.size();
  const bool above = level > kLeadSamples + kDeviceBufferSamples;
  const bool below = running && level + kDeviceBufferSamples / 2 < kLeadSamples;
  const uint64_t every = level + kDeviceBufferSamples > kQueueCapSamples   ? kStepEveryNearCap
                         : level > kLeadSamples + 2 * kDeviceBufferSamples ? kStepEveryFar
                                                                           : kStepEvery;
  std::size_t made = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const bool step = ++stepCount_ % every == 0;
    if (step && above) {
      ++whole_.matched;
      continue;
    }
    out[made++] = samples[i];
    if (step && below) {
      out[made++] = samples[i];
      ++whole_.matched;
    }
  }
  return made;
}

void SdlAudio::play(const int16_t* samples, std::size_t count) {
  if (device_ == 0 || samples == nullptr) return;
  SDL_LockAudioDevice(device_);
  while (count > 0) {
    const std::size_t part = std::min(count, kStepChunk);
    std::array<int16_t, kStepChunk + kStepChunk / kStepEvery + 1> stepped;
    const std::size_t made = keepInStep(samples, part, stepped.data());
    pushUnderCap(stepped.data(), made);
    samples += part;
    count -= part;
  }
  if (pulled_ == 0 && ring_.size() > kLeadSamples) {  // the newest lead only, until the device runs
    std::array<int16_t, kQueueCapSamples> older;
    ring_.pull(older.data(), ring_.size() - kLeadSamples);
  }
  const bool start = !started_ && !held_ && ring_.size() >= kLeadSamples;
  SDL_UnlockAudioDevice(device_);
  if (start) {
    started_ = true;
    SDL_PauseAudioDevice(device_, 0);
  }
}

void SdlAudio::hold(bool on) {
  held_ = on;
  if (device_ != 0 && started_) SDL_PauseAudioDevice(device_, on ? 1 : 0);
}

void SdlAudio::pushUnderCap(const int16_t* samples, std::size_t count) {
  const std::size_t dropped = ring_.push(samples, count);
  whole_.dropped += dropped;
  if (pulled_ < kFirstSamples) first_.dropped += dropped;
}

AudioCounts SdlAudio::firstSeconds() const {
  if (device_ != 0) SDL_LockAudioDevice(device_);
  const AudioCounts counts = first_;
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
  return counts;
}

AudioCounts SdlAudio::whole() const {
  if (device_ != 0) SDL_LockAudioDevice(device_);
  const AudioCounts counts = whole_;
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
  return counts;
}

void SdlAudio::close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
}

}  // namespace pc
