// Flite with its US English male voice "rms": of Debian's voices, the one a
// speech recogniser understood best on the game's own words.
#include "platform/speech_voice.h"

#include <flite/flite.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/audio.h"

extern "C" cst_voice* register_cmu_us_rms(const char* voxdir);

namespace pc {
namespace {

constexpr int32_t kPeak = 24000;  // over the speaker stepped back, short of clipping

cst_voice* voice() {
  static cst_voice* const registered = [] {
    flite_init();
    return register_cmu_us_rms(nullptr);
  }();
  return registered;
}

// Each sample of the stream is the voice's wave at that moment, rebuilt
// from the voice's samples around it (a windowed sinc), so the word keeps
// its clear consonants and gains no hiss above the voice's own band.
constexpr int kReach = 8;  // voice samples on each side

double windowedSinc(double x) {
  if (x == 0.0) return 1.0;
  const double pi = std::numbers::pi;
  return std::sin(pi * x) / (pi * x) * (0.5 + 0.5 * std::cos(pi * x / kReach));
}

std::vector<int16_t> toStreamRate(const int16_t* samples, int64_t count, int64_t rate) {
  std::vector<int16_t> out;
  if (count <= 0 || rate <= 0) return out;
  const int64_t outCount = count * kSampleRate / rate;
  const double lowPass = std::min(1.0, static_cast<double>(kSampleRate) / static_cast<double>(rate));
  out.reserve(static_cast<std::size_t>(outCount));
  for (int64_t j = 0; j < outCount; ++j) {
    const int64_t whole = j * rate / kSampleRate;
    const double at = static_cast<double>(j * rate % kSampleRate) / kSampleRate;
    double value = 0.0;
    for (int64_t i = std::max<int64_t>(0, whole - kReach + 1); i <= std::min(count - 1, whole + kReach); ++i)
      value += samples[i] * lowPass * windowedSinc((static_cast<double>(i - whole) - at) * lowPass);
    out.push_back(static_cast<int16_t>(std::clamp(std::lround(value), -32768L, 32767L)));
  }
  return out;
}

void toPeak(std::vector<int16_t>& samples) {
  int32_t loudest = 0;
  for (int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int32_t>(s)));
  if (loudest == 0) return;
  for (int16_t& s : samples) s = static_cast<int16_t>(s * kPeak / loudest);
}

}  // namespace

std::vector<int16_t> synthesiseSpeech(const std::string& text) {
  // The voice breathes noise from the C library's generator: started the
  // same way for every word, a word sounds the same whatever came before.
  std::srand(1);
  cst_wave* wave = flite_text_to_wave(text.c_str(), voice());
  if (!wave) return {};
  std::vector<int16_t> samples = toStreamRate(wave->samples, wave->num_samples, wave->sample_rate);
  delete_wave(wave);
  toPeak(samples);
  return samples;
}

}  // namespace pc
