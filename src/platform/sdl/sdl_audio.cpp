#include "platform/sdl/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "platform/audio.h"

namespace pc {
namespace {

constexpr uint64_t kFirstSamples = 5 * kSampleRate;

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
  if (!device_.open(wanted, error)) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  present_ = true;
  return true;  // paused until the lead is there
}

// One look at the clock a pull: what it makes is matched by it, and the
// period it takes is counted from it.
void SdlAudio::pull(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  audio.pullTime_ = std::chrono::steady_clock::now();
  if (audio.makeDue_) audio.makeDue_();
  const auto count = static_cast<std::size_t>(bytes) / sizeof(int16_t);
  const std::lock_guard<std::mutex> lock(audio.mutex_);
  const bool short_ = audio.ring_.pull(reinterpret_cast<int16_t*>(stream), count) > 0;
  if (short_ && audio.counting_) {
    ++audio.whole_.underruns;
    if (audio.fed_ < kFirstSamples) ++audio.first_.underruns;
  }
  audio.pulled_ += count;
  audio.lastPull_ = audio.pullTime_;
}

// The machine hands over its sound in pieces, up to each timer tick it
// delivers; they wait here until the game is about to sleep, or until what
// a pull makes is all made, so that each feed is matched as a whole, by
// what it leaves queued. While the device pulls, what the game makes as it
// wakes goes to the queue at once (it is a tick's worth at most): a pull
// that finds the game running still finds it there.
void SdlAudio::play(const int16_t* samples, std::size_t count) {
  if (!present_ || samples == nullptr) return;
  while (count > 0) {
    const std::size_t part = std::min(count, pending_.size() - pendingCount_);
    std::copy(samples, samples + part, pending_.begin() + static_cast<std::ptrdiff_t>(pendingCount_));
    pendingCount_ += part;
    samples += part;
    count -= part;
    if (pendingCount_ == pending_.size()) flush();
  }
  if (isPulling() && !gathering_) flush();
}

void SdlAudio::gather(const std::function<void()>& make) {
  gathering_ = true;
  make();
  flush();
  gathering_ = false;
}

void SdlAudio::flush() {
  if (pendingCount_ == 0) return;
  feed(pending_.data(), pendingCount_);
  pendingCount_ = 0;
}

void SdlAudio::feed(const int16_t* samples, std::size_t count) {
  // What a pull makes is fed at the pull's own time.
  const auto now = gathering_ ? pullTime_ : std::chrono::steady_clock::now();
  if (!startedOnce_) {
    if (fed_ == 0) firstFeed_ = lastFeed_ = steadySince_ = now;
    if (now - lastFeed_ > kLongestSteadyGap) steadySince_ = now;
    lastFeed_ = now;
  }
  letGoWhenQuiet(samples, count);
  if (letGo_) {
    const std::lock_guard<std::mutex> lock(mutex_);
    fed_ += count;
    return;
  }
  queue(samples, count, now);
  startWhenLead();
}

// After a second of nothing but silence the queue holds only silence, so
// letting the device go loses nothing; the first sound brings it back, and
// waits in the queue for it as at the start.
void SdlAudio::letGoWhenQuiet(const int16_t* samples, std::size_t count) {
  const bool silent = std::all_of(samples, samples + count, [](int16_t sample) { return sample == 0; });
  quietFor_ = silent ? quietFor_ + count : 0;
  if (letGo_ && !silent) {
    letGo_ = false;
    started_ = false;
    device_.want(true);
  } else if (!letGo_ && quietFor_ >= kQuietSpellSamples) {
    letGo_ = true;
    const SDL_AudioDeviceID device = device_.ready();
    if (device != 0) SDL_PauseAudioDevice(device, 1);  // as it was opened, should it be wanted again at once
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      counting_ = false;
      ring_.discard(ring_.size());
      pulled_ = 0;
      ++whole_.closings;
      if (fed_ < kFirstSamples) ++first_.closings;
    }
    device_.want(false);
  }
}

// Until the device takes its first samples (its thread may start tens of
// milliseconds after it is told to) only the newest lead is kept: older
// sound was never going to be heard in time. From then on the feed is
// matched to the device's own rate.
void SdlAudio::queue(const int16_t* samples, std::size_t count, std::chrono::steady_clock::time_point now) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const bool early = fed_ < kFirstSamples;
  fed_ += count;
  const bool running = pulled_ > 0;
  if (running) {
    match_.deviceTook(pulled_, lastPull_, now);
  } else {
    if (count > kLeadSamples) {
      samples += count - kLeadSamples;
      count = kLeadSamples;
    }
    ring_.discard(ring_.size() + count > kLeadSamples ? ring_.size() + count - kLeadSamples : 0);
  }
  while (count > 0) {
    const std::size_t part = std::min(count, kMatchChunk);
    std::array<int16_t, 2 * kMatchChunk> matched;
    const int16_t* given = samples;
    std::size_t made = part;
    if (running) {
      // Steered by what the whole feed leaves queued: a late pull's long
      // feed is thinned evenly, not only in its last part.
      made = match_.match(samples, part, ring_.size() + (count - part), matched.data());
      given = matched.data();
      whole_.matched += made > part ? made - part : part - made;
    }
    const std::size_t dropped = ring_.push(given, made);
    whole_.dropped += dropped;
    if (early) first_.dropped += dropped;
    samples += part;
    count -= part;
  }
}

// Never under the queue's lock: the device's thread holds its own lock
// while it waits for the queue's.
void SdlAudio::startWhenLead() {
  if (started_ || held_ || !steadyEnough()) return;
  const SDL_AudioDeviceID device = device_.ready();
  if (device == 0) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (ring_.size() < kLeadSamples) return;
    counting_ = true;
    pulled_ = 0;
    match_.restart();
  }
  started_ = startedOnce_ = true;
  SDL_PauseAudioDevice(device, 0);
}

// Once started, the device is started again at once after a quiet spell.
bool SdlAudio::steadyEnough() const {
  if (startedOnce_) return true;
  return lastFeed_ - steadySince_ >= kSteadyBeforeStart || lastFeed_ - firstFeed_ >= kLatestStart;
}

void SdlAudio::hold(bool on) {
  held_ = on;
  const SDL_AudioDeviceID device = device_.ready();
  if (device != 0 && started_) SDL_PauseAudioDevice(device, on ? 1 : 0);
}

AudioCounts SdlAudio::firstSeconds() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return first_;
}

AudioCounts SdlAudio::whole() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return whole_;
}

void SdlAudio::close() {
  if (!present_) return;
  device_.close();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  present_ = false;
}

}  // namespace pc
