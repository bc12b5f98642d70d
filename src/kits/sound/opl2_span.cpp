// The OPL2's samples, a span of internal samples at a time (opl2.h). A span
// ends where a write or the vibrato changes what its operators do, so
// within it each operator's settings hold still: every envelope is worked
// out over the span first, then the first operators (whose feedback ties
// each sample to the one before), each second operator over the whole span,
// and the mix. Every rounding and every one-sample lag of the reference
// emulator's output comes out the same.
//
// Derived from the Nuked OPL3 emulator, version 1.7.4, as the sound library
// ships it: Copyright (C) 2013-2016 Alexey Khokholov (Nuke.YKT).
// This file is free software; you can redistribute it and/or modify it under
// the terms of the GNU Lesser General Public License as published by the Free
// Software Foundation; either version 2.1 of the License, or (at your option)
// any later version. It is distributed WITHOUT ANY WARRANTY; without even the
// implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.
// See /usr/share/common-licenses/LGPL-2.1.
#include <algorithm>

#include "kits/sound/opl2.h"
#include "kits/sound/opl2_tables.h"

namespace sound {
namespace {

using namespace opl2;

// Internal samples made at a time, at most.
constexpr int kSpan = 128;
// Each operator's row of samples starts with the two before the span.
constexpr int kHistory = 2;

int16_t clip(int32_t sample) { return static_cast<int16_t>(std::clamp(sample, -32768, 32767)); }

// One operator's output at `phase` (its low ten bits the step of the wave)
// and its attenuation times 8.
[[gnu::always_inline]] inline int16_t waveAt(const uint16_t* log, uint32_t attenuation, uint32_t phase) {
  return kAmplitude[log[phase & 0x3FF] + attenuation];
}

// All a wave gives at an attenuation from which even its peak is 0: the
// -1 of rounding on the sine's lower half.
[[gnu::always_inline]] inline int16_t residue(uint32_t sine, uint32_t phase) {
  return static_cast<int16_t>(0u - ((phase >> 9) & sine));
}

// Attenuation (times 8) from which a wave is its residue.
constexpr int16_t kInaudible = 0xC00;

// A first operator's bend from its own last two samples.
[[gnu::always_inline]] inline int feedbackOf(int older, int newer, int scale) { return ((older + newer) * scale) >> 9; }

// A first operator working through the span: its phase and last two samples.
struct FirstLane {
  uint32_t phase, increment;
  const uint16_t* log;
  uint32_t sine;
  int scale;
  const int16_t* attenuation;
  int16_t* out;  // after the two samples before the span
  int older, newer;
};

// N first operators sample by sample, side by side: each waits on its last
// sample, and the others' work fills the wait.
template <std::size_t N>
void runFirstLanes(std::array<FirstLane, N> lanes, int length) {
  for (int t = 0; t < length; ++t) {
    for (FirstLane& lane : lanes) {
      lane.phase += lane.increment;
      const int16_t out =
          waveAt(lane.log, lane.attenuation[t], (lane.phase >> 9) + feedbackOf(lane.older, lane.newer, lane.scale));
      lane.out[t] = out;
      lane.older = lane.newer;
      lane.newer = out;
    }
  }
}

// Whether the envelope holds where it is until a write: finished, or
// sustained while its key is held.
bool holds(const Opl2::Operator& op) { return op.stage == Opl2::kOff || (op.stage == Opl2::kSustain && op.sustained); }

// Whether the envelope's stage ends at its next sample, whatever the rate.
bool stageEnds(const Opl2::Operator& op) {
  switch (op.stage) {
    case Opl2::kAttack:
      return op.envelope == 0;
    case Opl2::kDecay:
      return op.envelope >= op.sustainLevel << 4;
    default:
      return op.envelope >= kSilent;
  }
}

// The hi-hat's and cymbal's shared bit, from the phases of both.
uint32_t metalBit(uint32_t hiHat, uint32_t cymbal) {
  const uint32_t a = (hiHat >> 9) & 0x3FF, b = (cymbal >> 9) & 0x3FF;
  return ((a & 0x08) | (((a >> 5) ^ a) & 0x04) | (((b >> 2) ^ b) & 0x08)) ? 1 : 0;
}

// An inaudible first operator: its residue, bent by its own. Once both
// samples before are residues the bend is 0 or -1, and -1 moves bit 9 of
// the phase only where its lower nine bits are 0: only there, and on the
// span's first two samples, does the bend need working out.
void runResidueLane(FirstLane lane, int length) {
  for (int t = 0; t < length; ++t) {
    lane.phase += lane.increment;
    const uint32_t phase = lane.phase >> 9;
    const bool bent = t < kHistory || (phase & 0x1FF) == 0;
    lane.out[t] = residue(lane.sine, bent ? phase + feedbackOf(lane.out[t - 2], lane.out[t - 1], lane.scale) : phase);
  }
}

// What a second operator of an additive voice is modulated by.
constexpr std::array<int16_t, kSpan> kUnmodulated{};

}  // namespace

struct Opl2::Span {
  int length = 0;
  uint16_t timer = 0;  // the clock at the span's first sample
  std::array<int16_t, kSpan> tremolo;
  std::array<uint32_t, kSpan> noise;
  // Each operator's attenuation times 8, whether it stays inaudible, and
  // its samples.
  std::array<std::array<int16_t, kSpan>, kOperators> attenuation;
  std::array<bool, kOperators> inaudible;
  std::array<std::array<int16_t, kHistory + kSpan>, kOperators> out;
};

// The clocks one internal sample on; true when the vibrato has moved, which
// the increments must then follow before the next sample.
inline bool Opl2::advanceClocks() {
  clocks_.noise = (clocks_.noise >> 1) ^ ((0u - (clocks_.noise & 1)) & (0x800302 >> 1));
  if ((clocks_.timer & 0x3F) == 0x3F)
    clocks_.tremoloPosition = static_cast<uint8_t>((clocks_.tremoloPosition + 1) % 210);
  const int position = clocks_.tremoloPosition;
  clocks_.tremolo = static_cast<uint8_t>((position < 105 ? position : 210 - position) >> clocks_.tremoloShift);
  const bool vibratoMoves = (clocks_.timer & 0x3FF) == 0x3FF;
  if (vibratoMoves) clocks_.vibratoPosition = (clocks_.vibratoPosition + 1) & 7;
  ++clocks_.timer;
  return vibratoMoves;
}

void Opl2::generate(int16_t* samples, std::size_t count) {
  std::array<int16_t, kSpan> made;
  while (count > 0) {
    // As many output samples as a span of internal ones covers: the n-th
    // from here needs (resample + n * 1024) / kRateRatio internal ones.
    const int32_t resample = clocks_.resample;
    const auto most = static_cast<std::size_t>(((kSpan + 1) * kRateRatio - 1 - resample) >> kResampleBits);
    const std::size_t outputs = std::min(count, most + 1);
    const auto internal =
        static_cast<int>((resample + static_cast<int32_t>(outputs - 1) * (1 << kResampleBits)) / kRateRatio);
    makeInternal(made.data(), internal);
    const int16_t* next = made.data();
    for (std::size_t i = 0; i < outputs; ++i) {
      while (clocks_.resample >= kRateRatio) {
        older_ = newer_;
        newer_ = *next++;
        clocks_.resample -= kRateRatio;
      }
      samples[i] =
          static_cast<int16_t>((older_ * (kRateRatio - clocks_.resample) + newer_ * clocks_.resample) / kRateRatio);
      clocks_.resample += 1 << kResampleBits;
    }
    samples += outputs;
    count -= outputs;
  }
}

void Opl2::makeInternal(int16_t* made, int count) {
  while (count > 0) {
    const int length = spanLength(count);
    makeSpan(made, length);
    made += length;
    count -= length;
  }
}

// Up to `most` samples, ending with the one after which the vibrato moves
// or the next write takes effect.
int Opl2::spanLength(int most) const {
  int length = std::min(most, 0x400 - (clocks_.timer & 0x3FF));
  const Write& next = writes_[nextWrite_];
  if (next.reg & kPending) {
    const uint64_t wait = next.time > clocks_.writeTime ? next.time - clocks_.writeTime : 0;
    length = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(length), wait + 1));
  }
  return length;
}

void Opl2::makeSpan(int16_t* made, int length) {
  Span span;
  span.length = length;
  span.timer = clocks_.timer;
  bool vibratoMoves = false;
  for (int t = 0; t < length; ++t) {
    span.tremolo[t] = clocks_.tremolo;
    span.noise[t] = clocks_.noise;
    vibratoMoves = advanceClocks();  // only ever on the span's last sample
  }
  for (int index = 0; index < kOperators; ++index) {
    envelopeSpan(index, span);
    span.out[index][0] = ops_[index].previous;
    span.out[index][1] = ops_[index].out;
  }
  firstOperatorsSpan(span);
  const bool rhythm = rhythm_ & kRhythmOn;
  for (int v = 0; v < kVoices; ++v) {
    const int index = firstOf(v) + 3;
    if (!rhythm || (index != kSnare && index != kCymbal)) secondOperatorSpan(index, span);
  }
  if (rhythm)
    for (int index : {kHiHat, kTomTom, kSnare, kCymbal}) drumSpan(index, span);
  mixSpan(span, made);

  for (int index = 0; index < kOperators; ++index) {
    Operator& op = ops_[index];
    op.phase += static_cast<uint32_t>(length) * op.increment;
    op.previous = span.out[index][length];
    op.out = span.out[index][length + 1];
  }
  if (vibratoMoves) updateVibrato();
  clocks_.writeTime += static_cast<uint64_t>(length - 1);
  applyDueWrites();
}

// --- Envelopes -------------------------------------------------------------

// One operator's attenuation over the span. Between the steps its rate
// takes the envelope holds, and a held or finished one holds to the end.
void Opl2::envelopeSpan(int index, Span& span) {
  Operator& op = ops_[index];
  int16_t* level = span.attenuation[index].data();
  const int16_t base = op.levelBase;
  const int16_t tremolo = op.tremolo ? 0xFF : 0;
  const auto attenuate = [](int16_t sum) { return static_cast<int16_t>(std::min(sum, kSilent) << 3); };
  if (holds(op) && !op.tremolo) {
    const int16_t steady = attenuate(static_cast<int16_t>(op.envelope + base));
    std::fill_n(level, span.length, steady);
    span.inaudible[index] = steady >= kInaudible;
    return;
  }
  int t = 0;  // the envelope first, then the attenuation over it
  while (t < span.length) {
    if (holds(op)) {
      std::fill(level + t, level + span.length, op.envelope);
      break;
    }
    level[t] = op.envelope;
    stepEnvelope(op, index, static_cast<uint16_t>(span.timer + t));
    ++t;
    const auto timer = static_cast<uint16_t>(span.timer + t);
    if (op.stepMask == 0 || (timer & op.stepMask) == 0 || stageEnds(op)) continue;
    const int hold = std::min(span.length - t, op.stepMask + 1 - (timer & op.stepMask));
    std::fill_n(level + t, hold, op.envelope);
    t += hold;
  }
  int16_t lowest = kInaudible;
  for (t = 0; t < span.length; ++t) {
    const int16_t attenuation = attenuate(static_cast<int16_t>(level[t] + base + (span.tremolo[t] & tremolo)));
    level[t] = attenuation;
    lowest = std::min(lowest, attenuation);
  }
  span.inaudible[index] = lowest >= kInaudible;
}

// The envelope one sample on, at `timer`.
void Opl2::stepEnvelope(Operator& op, int index, uint16_t timer) {
  const uint8_t step =
      (timer & op.stepMask)
          ? 0
          : static_cast<uint8_t>(kEnvelopeSteps[op.stepPattern][(timer >> op.stepShift) & 7] << op.stepBoost);
  switch (op.stage) {
    case kAttack:
      if (op.envelope == 0) {
        op.stage = kDecay;
        updateRate(index);
        return;
      }
      op.envelope = static_cast<int16_t>(op.envelope + (((~op.envelope) * step) >> 3));
      if (op.envelope < 0) op.envelope = 0;
      return;
    case kDecay:
      if (op.envelope >= op.sustainLevel << 4) {
        op.stage = kSustain;
        updateRate(index);
        return;
      }
      op.envelope = static_cast<int16_t>(op.envelope + step);
      return;
    case kSustain:
      if (op.sustained) return;
      [[fallthrough]];
    case kRelease:
      if (op.envelope >= kSilent) {
        op.stage = kOff;
        op.envelope = kSilent;
        updateRate(index);
        return;
      }
      op.envelope = static_cast<int16_t>(op.envelope + step);
      return;
    case kOff:
      return;
  }
}

// --- Waves -----------------------------------------------------------------

// The first operators, each bent by its own last two samples: the audible
// ones three at a time, side by side. In rhythm mode the hi-hat and the
// tom-tom are drums (rhythmSpan).
void Opl2::firstOperatorsSpan(Span& span) {
  std::array<FirstLane, kVoices> lanes;
  std::size_t audible = 0;
  for (int v = 0; v < kVoices; ++v) {
    const int index = firstOf(v);
    if ((rhythm_ & kRhythmOn) && (index == kHiHat || index == kTomTom)) continue;
    const Operator& op = ops_[index];
    const FirstLane lane = {op.phase,
                            op.increment,
                            kWaveLog[op.waveform].data(),
                            op.sine,
                            voices_[v].feedbackScale,
                            span.attenuation[index].data(),
                            span.out[index].data() + kHistory,
                            op.previous,
                            op.out};
    if (span.inaudible[index]) {
      runResidueLane(lane, span.length);
    } else {
      lanes[audible++] = lane;
    }
  }
  std::size_t k = 0;
  for (; k + 3 <= audible; k += 3) runFirstLanes<3>({lanes[k], lanes[k + 1], lanes[k + 2]}, span.length);
  if (audible - k == 2) runFirstLanes<2>({lanes[k], lanes[k + 1]}, span.length);
  if (audible - k == 1) runFirstLanes<1>({lanes[k]}, span.length);
}

// A second operator, bent by its first operator's sample of the same
// moment unless the voice is additive.
void Opl2::secondOperatorSpan(int index, Span& span) {
  const Operator& op = ops_[index];
  const int16_t* modulation =
      voices_[voiceOf(index)].additive ? kUnmodulated.data() : span.out[index - 3].data() + kHistory;
  const uint32_t sine = op.sine, increment = op.increment;
  int16_t* out = span.out[index].data() + kHistory;
  uint32_t phase = op.phase;
  if (span.inaudible[index]) {
    for (int t = 0; t < span.length; ++t) {
      phase += increment;
      out[t] = residue(sine, (phase >> 9) + modulation[t]);
    }
    return;
  }
  const uint16_t* log = kWaveLog[op.waveform].data();
  const int16_t* attenuation = span.attenuation[index].data();
  for (int t = 0; t < span.length; ++t) {
    phase += increment;
    out[t] = waveAt(log, attenuation[t], (phase >> 9) + modulation[t]);
  }
}

// A drum of rhythm mode, from its phases and the noise: the hi-hat sees
// the cymbal's phase before it has moved on this sample.
void Opl2::drumSpan(int index, Span& span) {
  const Operator& op = ops_[index];
  const uint16_t* log = kWaveLog[op.waveform].data();
  const int16_t* attenuation = span.attenuation[index].data();
  int16_t* out = span.out[index].data() + kHistory;
  const uint32_t increment = op.increment;
  const uint32_t hiHatStep = ops_[kHiHat].increment, cymbalStep = ops_[kCymbal].increment;
  uint32_t own = op.phase, hiHat = ops_[kHiHat].phase, cymbal = ops_[kCymbal].phase;
  for (int t = 0; t < span.length; ++t) {
    own += increment;
    hiHat += hiHatStep;
    const uint32_t noise = span.noise[t] & 1;
    uint32_t phase = 0;
    if (index == kHiHat) {
      const uint32_t bit = metalBit(hiHat, cymbal);
      phase = (bit << 9) | (0x34u << ((bit ^ noise) << 1));
    } else if (index == kTomTom) {
      phase = own >> 9;
    } else if (index == kSnare) {
      phase = (0x100u << ((hiHat >> 17) & 1)) ^ (noise << 8);
    } else {
      phase = 0x100 | (metalBit(hiHat, own) << 9);
    }
    cymbal += cymbalStep;
    out[t] = waveAt(log, attenuation[t], phase);
  }
}

// --- Silence ---------------------------------------------------------------

void Opl2::passSilent(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    while (clocks_.resample >= kRateRatio) {
      for (Operator& op : ops_) op.phase += op.increment;
      if (advanceClocks()) updateVibrato();
      ++clocks_.writeTime;
      clocks_.resample -= kRateRatio;
    }
    clocks_.resample += 1 << kResampleBits;
  }
  older_ = newer_ = 0;
}

// --- The mix ---------------------------------------------------------------

// Every voice's share. The second operators of voices 6-8 are made after
// the mix on the reference, so theirs come a sample late; in rhythm mode
// each drum is heard twice over.
void Opl2::mixSpan(const Span& span, int16_t* made) const {
  std::array<int32_t, kSpan> mix{};
  const auto add = [&](int index, int lag, int weight) {
    const int16_t* out = span.out[index].data() + kHistory - lag;
    for (int t = 0; t < span.length; ++t) mix[t] += weight * out[t];
  };
  const auto voice = [&](int v, int lag) {
    if (voices_[v].additive) add(firstOf(v), 0, 1);
    add(firstOf(v) + 3, lag, 1);
  };
  for (int v = 0; v < 6; ++v) voice(v, 0);
  if (rhythm_ & kRhythmOn) {
    for (int index : {kBassDrum2, kSnare, kCymbal}) add(index, 1, 2);
    for (int index : {kHiHat, kTomTom}) add(index, 0, 2);
  } else {
    for (int v = 6; v < kVoices; ++v) voice(v, 1);
  }
  for (int t = 0; t < span.length; ++t) made[t] = clip(mix[t]);
}

}  // namespace sound
