// The speaker is timer channel 2's square wave, heard while both low bits
// of port 61h are set. Each sample is the wave's average over the sample's
// span of PIT clocks, so high notes do not alias into noise, and all of it
// is integer arithmetic: the same run gives the same samples. The spans are
// stepped on from one sample to the next without dividing, and nothing is
// made at all while the host hears nothing.
#include "platform/audio.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/machine.h"
#include "platform/machine_internal.h"
#include "platform/ports.h"
#include "platform/speaker_cone.h"
#include "platform/speech.h"

namespace pc {
namespace {

// Headroom: the cone overshoots an edge of the wave by up to twice the
// drive, so the speaker at full level and the FM card at full scale add up
// to the 16-bit range. The shares put Zibby's footsteps about level with
// the music while he walks.
constexpr double kSpeakerDrive = 6144.0;
constexpr double kFmShare = 0.625;
constexpr std::size_t kChunk = 1024;
// While a word is said the music pauses and the speaker steps back,
// fading out and in over 10 ms so that nothing clicks: under the music and
// the footsteps even a grown-up listener misses short words.
constexpr double kSpeakerUnderSpeech = 0.15;
constexpr double kDuckStep = 100.0 / kSampleRate;

// A sample spans 24 or 25 PIT clocks (1,193,182 / 48,000 = 24.86).
constexpr uint64_t kShortSpan = kPitHz / kSampleRate;
constexpr uint64_t kSpanRemainder = kPitHz % kSampleRate;

// The speaker's value for `high` clocks of a `span`, worked out once by
// division so the stepped path gives exactly what dividing would.
struct SpeakerValues {
  std::array<std::array<double, kShortSpan + 2>, 2> value{};
  SpeakerValues() {
    for (uint64_t extra = 0; extra < 2; ++extra) {
      const uint64_t span = kShortSpan + extra;
      for (uint64_t high = 0; high <= span; ++high)
        value[extra][high] = (2.0 * static_cast<double>(high) - static_cast<double>(span)) / static_cast<double>(span);
    }
  }
  double of(uint64_t high, uint64_t span) const { return value[span - kShortSpan][high]; }
};
const SpeakerValues speakerValues;

struct AudioState {
  AudioSource* fm = nullptr;
  double speakerLevel = 1.0;
  double fmLevel = 1.0;
  uint32_t divisor = 65536;
  bool gate = false;
  uint64_t phase = 0;    // PIT clocks into the current period
  uint64_t samples = 0;  // rendered since power-on
  // The next sample's span in clocks since power-on: it starts at samples x
  // kPitHz / kSampleRate and ends at (samples + 1) x kPitHz / kSampleRate,
  // whose remainder is kept to step it on.
  uint64_t nextStart = 0;
  uint64_t nextEnd = kShortSpan;
  uint64_t nextEndRemainder = kSpanRemainder;
  SpeakerCone cone;
  double duck = 1.0;  // 0 while a word is said, exactly 1 while nothing is
};

AudioState state;

uint64_t sampleStart(uint64_t index) { return powerOnTime() + index * kPitHz / kSampleRate; }

// Moves the sample count to `index`, working out its end afresh.
void jumpToSample(uint64_t index) {
  state.samples = index;
  state.nextStart = index * kPitHz / kSampleRate;
  state.nextEnd = (index + 1) * kPitHz / kSampleRate;
  state.nextEndRemainder = (index + 1) * kPitHz % kSampleRate;
}

// The count moved on by `count` samples and the wave with it, unheard.
void moveOn(uint64_t count) {
  const uint64_t start = state.samples;
  state.phase = (state.phase + sampleStart(start + count) - sampleStart(start)) % state.divisor;
  jumpToSample(start + count);
}

// The span of the next sample in clocks, and the count moved past it.
uint64_t stepSample() {
  const uint64_t span = state.nextEnd - state.nextStart;
  ++state.samples;
  state.nextStart = state.nextEnd;
  state.nextEnd += kShortSpan;
  state.nextEndRemainder += kSpanRemainder;
  if (state.nextEndRemainder >= kSampleRate) {
    state.nextEndRemainder -= kSampleRate;
    ++state.nextEnd;
  }
  return span;
}

// Samples whose span has ended by machine time `time`.
uint64_t samplesEndedBy(uint64_t time) {
  if (time < powerOnTime()) return 0;
  return ((time - powerOnTime() + 1) * kSampleRate - 1) / kPitHz;
}

// Clocks the wave is high in the first `clocks` of its period-aligned run.
uint64_t highClocks(uint64_t clocks) {
  uint64_t period = state.divisor;
  uint64_t high = (period + 1) / 2;
  return clocks / period * high + std::min(clocks % period, high);
}

// Clocks high from `phase` for `span` clocks; without division while the
// span passes at most one end of a period (every audible note).
uint64_t highClocksFrom(uint64_t phase, uint64_t span) {
  const uint64_t period = state.divisor;
  if (span > period) return highClocks(phase + span) - highClocks(phase);
  const uint64_t high = (period + 1) / 2;
  const auto overlap = [high](uint64_t from, uint64_t to) { return from >= high ? 0 : std::min(to, high) - from; };
  const uint64_t end = phase + span;
  if (end <= period) return overlap(phase, end);
  return overlap(phase, period) + overlap(0, end - period);
}

void advancePhase(uint64_t span) {
  state.phase += span;
  if (state.phase >= state.divisor)
    state.phase = span > state.divisor ? state.phase % state.divisor : state.phase - state.divisor;
}

double speakerSample(uint64_t span) {
  const uint64_t high = highClocksFrom(state.phase, span);
  advancePhase(span);
  return speakerValues.of(high, span);
}

void stepDuck(bool speaking) {
  if (speaking) {
    state.duck = std::max(0.0, state.duck - kDuckStep);
  } else if (state.duck < 1.0) {
    state.duck = std::min(1.0, state.duck + kDuckStep);
  }
}

int16_t toSample(double value) { return static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0)); }

int16_t mix(double speaker, int16_t fm, int32_t speech) {
  const auto drive = static_cast<int32_t>(std::lround(speaker * kSpeakerDrive * state.speakerLevel));
  const double speakerShare = state.duck == 1.0 ? 1.0 : kSpeakerUnderSpeech + (1.0 - kSpeakerUnderSpeech) * state.duck;
  return toSample(state.cone.sound(drive) * speakerShare + fm * kFmShare * state.fmLevel * state.duck + speech);
}

// The music's samples at their share of the mix, nothing else sounding. At
// full level the share is 5/8, and whole numbers give what the mix's
// doubles do, to the bit, at a fraction of the cost.
void scaleMusic(int16_t* out, std::size_t count) {
  static_assert(kFmShare == 5.0 / 8.0);
  if (state.fmLevel == 1.0) {
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<int16_t>(out[i] * 5 / 8);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) out[i] = toSample(0.0 + out[i] * kFmShare * state.fmLevel);
}

// `count` samples from the current one on, into `out`.
void makeSamples(int16_t* out, std::size_t count) {
  const bool speaking = speechSounding();
  const bool speakerStill = !state.gate && state.cone.atRest();
  if (speakerStill && !state.fm && !speaking) {
    moveOn(count);
    std::fill(out, out + count, int16_t{0});
    return;
  }
  if (speakerStill && !speaking && state.duck == 1.0) {
    // Only the music sounds (a still speaker gives exactly 0, and nothing
    // is ducked): its samples scaled, the speaker's wave moved on unheard.
    moveOn(count);
    state.fm->render(out, count);
    scaleMusic(out, count);
    return;
  }
  std::array<double, kChunk> speaker{};
  for (std::size_t i = 0; i < count; ++i) {
    const uint64_t span = stepSample();
    if (state.gate) {
      speaker[i] = speakerSample(span);
    } else {
      advancePhase(span);
    }
  }
  std::array<int16_t, kChunk> fm{};
  if (state.fm) state.fm->render(fm.data(), count);
  std::array<int32_t, kChunk> speech{};
  const std::size_t spoken = addSpeech(speech.data(), count);
  for (std::size_t i = 0; i < count; ++i) {
    stepDuck(i < spoken);
    out[i] = mix(speaker[i], fm[i], speech[i]);
  }
}

// Nobody hears: the speaker's wave and the FM card's time move on as if the
// samples had been made.
void passSamples(uint64_t count) {
  moveOn(count);
  state.cone.rest();
  state.duck = 1.0;
  if (state.fm) state.fm->pass(count);
  passSpeech(count);
}

}  // namespace

void setFmSource(AudioSource* source) { state.fm = source; }
void setSpeakerLevel(double level) { state.speakerLevel = std::clamp(level, 0.0, 1.0); }
void setFmLevel(double level) { state.fmLevel = std::clamp(level, 0.0, 1.0); }

void renderAudioUntil(uint64_t time) {
  const uint64_t ended = samplesEndedBy(time);
  if (ended <= state.samples) return;
  if (!hostInstalled() || !host().consumesAudio()) {
    passSamples(ended - state.samples);
    return;
  }
  std::array<int16_t, kChunk> out;  // every sample handed over is made first
  while (state.samples < ended) {
    const auto count = static_cast<std::size_t>(std::min<uint64_t>(kChunk, ended - state.samples));
    makeSamples(out.data(), count);
    host().playAudio(out.data(), count);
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
  passSpeech(target - state.samples);
  moveOn(target - state.samples);
  state.cone.rest();  // what it did meanwhile was never heard
  state.duck = 1.0;
}

void resetAudio() {
  state = AudioState{};
  resetSpeech();
}

}  // namespace pc
