// The OPL2's envelopes over a span (opl2_span.h): an envelope moves only on
// the samples its rate steps on, or where its stage ends.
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
#include "kits/sound/opl2_kernels.h"
#include "kits/sound/opl2_span.h"
#include "kits/sound/opl2_tables.h"

namespace sound {
namespace {

using namespace opl2;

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

}  // namespace

// One operator's attenuation over the span. Between the steps its rate
// takes the envelope holds, and a held or finished one holds to the end.
void Opl2::envelopeSpan(int index, Span& span) {
  Operator& op = ops_[index];
  // Held inaudible, outside rhythm mode (whose drums read every level):
  // nobody reads its levels.
  if (holds(op) && !op.tremolo && !(rhythm_ & kRhythmOn) &&
      std::min<int>(op.envelope + op.levelBase, kSilent) << 3 >= kInaudible) {
    span.inaudible[index] = true;
    return;
  }
  int16_t* level = span.attenuation[index].data();
  int16_t lowest = kInaudible;
  // The envelope as it is now, over samples [from, to).
  const auto attenuate = [&](int from, int to) {
    const auto sum = static_cast<int16_t>(op.envelope + op.levelBase);
    if (!op.tremolo) {
      const auto steady = static_cast<int16_t>(std::min(sum, kSilent) << 3);
      kernels_->fill(level, from, to, steady);
      lowest = std::min(lowest, steady);
      return;
    }
    for (int t = from; t < to; ++t) {
      const auto attenuation =
          static_cast<int16_t>(std::min(static_cast<int16_t>(sum + span.tremolo[t]), kSilent) << 3);
      level[t] = attenuation;
      lowest = std::min(lowest, attenuation);
    }
  };
  // Samples before `t` are done; the envelope holds until the next sample
  // its rate steps on, or where its stage may end, and moves after it.
  for (int t = 0; t < span.length;) {
    if (holds(op)) {
      attenuate(t, span.length);
      break;
    }
    const auto timer = static_cast<uint16_t>(span.timer + t);
    int moves = t;
    if (op.stepMask != 0 && (timer & op.stepMask) != 0 && !stageEnds(op))
      moves = t + op.stepMask + 1 - (timer & op.stepMask);
    if (moves >= span.length) {
      attenuate(t, span.length);
      break;
    }
    attenuate(t, moves + 1);
    stepEnvelope(op, index, static_cast<uint16_t>(span.timer + moves));
    t = moves + 1;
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

}  // namespace sound
