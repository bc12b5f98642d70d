// The speaker is timer channel 2's square wave, heard while both low bits
// of port 61h are set. Each sample is the wave's average over the sample's
// span of PIT clocks, so high notes do not alias into noise, and all of it
// is integer arithmetic: the same run gives the same samples.
#include "platform/audio.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/machine.h"
#include "platform/machine_internal.h"
#include "platform/ports.h"
#include "platform/speaker_cone.h"

namespace pc {
namespace {

// Headroom: the cone overshoots an edge of the wave by up to twice the
// drive, so the speaker at full level and the FM card at full scale add up
// to the 16-bit range. The drive puts the effects about level with the music.
constexpr double kSpeakerDrive = 4096.0;
constexpr double kFmShare = 0.75;
constexpr std::size_t kChunk = 1024;

struct AudioState {
  AudioSource* fm = nullptr;
  double speakerLevel = 1.0;
  double fmLevel = 1.0;
  uint32_t divisor = 65536;
  bool gate = false;
  uint64_t phase = 0;    // PIT clocks into the current period
  uint64_t samples = 0;  // rendered since power-on
  SpeakerCone cone;
};

AudioState state;

uint64_t sampleStart(uint64_t index) { return powerOnTime() + index * kPitHz / kSampleRate; }

// Clocks the wave is high in the first `clocks` of its period-aligned run.
uint64_t highClocks(uint64_t clocks) {
  uint64_t period = state.divisor;
  uint64_t high = (period + 1) / 2;
  return clocks / period * high + std::min(clocks % period, high);
}

double speakerSample(uint64_t length) {
  uint64_t high = highClocks(state.phase + length) - highClocks(state.phase);
  state.phase = (state.phase + length) % state.divisor;
  if (!state.gate) return 0.0;
  return (2.0 * static_cast<double>(high) - static_cast<double>(length)) / static_cast<double>(length);
}

int16_t mix(double speaker, int16_t fm) {
  const auto drive = static_cast<int32_t>(std::lround(speaker * kSpeakerDrive * state.speakerLevel));
  double value = state.cone.sound(drive) + fm * kFmShare * state.fmLevel;
  return static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
}

}  // namespace

void setFmSource(AudioSource* source) { state.fm = source; }
void setSpeakerLevel(double level) { state.speakerLevel = std::clamp(level, 0.0, 1.0); }
void setFmLevel(double level) { state.fmLevel = std::clamp(level, 0.0, 1.0); }

void renderAudioUntil(uint64_t time) {
  std::array<double, kChunk> speaker{};
  std::array<int16_t, kChunk> fm{};
  std::array<int16_t, kChunk> out{};
  for (;;) {
    std::size_t count = 0;
    while (count < kChunk && sampleStart(state.samples + 1) <= time) {
      speaker[count++] = speakerSample(sampleStart(state.samples + 1) - sampleStart(state.samples));
      ++state.samples;
    }
    if (count == 0) return;
    fm.fill(0);
    if (state.fm) state.fm->render(fm.data(), count);
    for (std::size_t i = 0; i < count; ++i) out[i] = mix(speaker[i], fm[i]);
    if (hostInstalled()) host().playAudio(out.data(), count);
  }
}

void speakerSetDivisor(uint32_t divisor) {
  renderAudioUntil(machineTime());
  state.phase = state.phase * divisor / state.divisor;  // the wave goes on where it was
  state.divisor = divisor;
}

void speakerSetGate(bool on) {
  if (on == state.gate) return;
  renderAudioUntil(machineTime());
  state.gate = on;
}

void skipAudioUntil(uint64_t time) {
  if (time <= powerOnTime()) return;
  uint64_t target = (time - powerOnTime()) * kSampleRate / kPitHz;
  if (target <= state.samples) return;
  state.phase = (state.phase + sampleStart(target) - sampleStart(state.samples)) % state.divisor;
  state.samples = target;
  state.cone.rest();  // what it did meanwhile was never heard
}

void resetAudio() { state = AudioState{}; }

}  // namespace pc
