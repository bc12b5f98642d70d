// The OPL2's waves over a span (opl2_span.h): the first operators, each
// bent by its own last two samples, the second ones, each bent by its
// first, and the drums of rhythm mode.
//
// Derived from the Nuked OPL3 emulator, version 1.7.4, as the sound library
// ships it: Copyright (C) 2013-2016 Alexey Khokholov (Nuke.YKT).
// This file is free software; you can redistribute it and/or modify it under
// the terms of the GNU Lesser General Public License as published by the Free
// Software Foundation; either version 2.1 of the License, or (at your option)
// any later version. It is distributed WITHOUT ANY WARRANTY; without even the
// implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.
// See /usr/share/common-licenses/LGPL-2.1.
#include <array>
#include <cstddef>

#include "kits/sound/opl2.h"
#include "kits/sound/opl2_kernels.h"
#include "kits/sound/opl2_residue.h"
#include "kits/sound/opl2_span.h"
#include "kits/sound/opl2_tables.h"

namespace sound {
namespace {

using namespace opl2;

// One operator's output at `phase` (its low ten bits the step of the wave)
// and its attenuation times 8.
[[gnu::always_inline]] inline int16_t waveAt(const uint16_t* log, uint32_t attenuation, uint32_t phase) {
  return kAmplitude[log[phase & 0x3FF] + attenuation];
}

// A first operator working through the span: its phase and last two samples.
struct FirstLane {
  uint32_t phase, increment;
  const uint16_t* log;
  int feedback;  // 1-7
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
      // The attenuation's row of the exponent first, off the wait.
      const int16_t* row = kAmplitude.data() + lane.attenuation[t];
      const int16_t out =
          row[lane.log[((lane.phase >> 9) + feedbackOf(lane.older, lane.newer, lane.feedback)) & 0x3FF]];
      lane.out[t] = out;
      lane.older = lane.newer;
      lane.newer = out;
    }
  }
}

// The hi-hat's and cymbal's shared bit, from the phases of both.
uint32_t metalBit(uint32_t hiHat, uint32_t cymbal) {
  const uint32_t a = (hiHat >> 9) & 0x3FF, b = (cymbal >> 9) & 0x3FF;
  return ((a & 0x08) | (((a >> 5) ^ a) & 0x04) | (((b >> 2) ^ b) & 0x08)) ? 1 : 0;
}

// What a second operator of an additive voice is modulated by.
constexpr std::array<int16_t, kSpan> kUnmodulated{};

}  // namespace

// The first operators, each bent by its own last two samples: the audible
// ones in groups, side by side. Without feedback one is made as a second
// operator is, unmodulated. In rhythm mode the hi-hat and the tom-tom are
// drums (drumSpan).
void Opl2::firstOperatorsSpan(Span& span) {
  std::array<FirstLane, kVoices> lanes;
  std::size_t audible = 0;
  for (int v = 0; v < kVoices; ++v) {
    const int index = firstOf(v);
    if ((rhythm_ & kRhythmOn) && (index == kHiHat || index == kTomTom)) continue;
    const Operator& op = ops_[index];
    const int feedback = voices_[v].feedback;
    int16_t* out = span.out[index].data() + kHistory;
    if (feedback == 0) {
      waveSpan(index, kUnmodulated.data(), span);
    } else if (span.inaudible[index]) {
      kernels_->feedbackResidue({op.phase, op.increment, op.sine, out}, feedback, span.length);
    } else {
      lanes[audible++] = {
          op.phase,    op.increment, kWaveLog[op.waveform].data(), feedback, span.attenuation[index].data(), out,
          op.previous, op.out};
    }
  }
  // In groups of three to five: fewer leave each lane waiting on itself.
  const FirstLane* lane = lanes.data();
  for (std::size_t left = audible; left > 0;) {
    const std::size_t group = left <= 5 ? left : (left == 6 ? 3 : 4);
    switch (group) {
      case 1:
        runFirstLanes<1>({lane[0]}, span.length);
        break;
      case 2:
        runFirstLanes<2>({lane[0], lane[1]}, span.length);
        break;
      case 3:
        runFirstLanes<3>({lane[0], lane[1], lane[2]}, span.length);
        break;
      case 4:
        runFirstLanes<4>({lane[0], lane[1], lane[2], lane[3]}, span.length);
        break;
      default:
        runFirstLanes<5>({lane[0], lane[1], lane[2], lane[3], lane[4]}, span.length);
        break;
    }
    lane += group;
    left -= group;
  }
}

// A second operator, bent by its first operator's sample of the same
// moment unless the voice is additive.
void Opl2::secondOperatorSpan(int index, Span& span) {
  waveSpan(index, voices_[voiceOf(index)].additive ? kUnmodulated.data() : span.out[index - 3].data() + kHistory, span);
}

// An operator whose phase is bent by `modulation` at each sample.
void Opl2::waveSpan(int index, const int16_t* modulation, Span& span) {
  const Operator& op = ops_[index];
  int16_t* out = span.out[index].data() + kHistory;
  if (span.inaudible[index]) {
    kernels_->residue({op.phase, op.increment, op.sine, out}, modulation, span.length);
    return;
  }
  kernels_->wave({op.phase, op.increment, op.sine, out}, kWaveLog[op.waveform].data(), span.attenuation[index].data(),
                 modulation, span.length);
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

}  // namespace sound
