// The OPL2's arithmetic, in the order the reference emulator does it each
// internal sample, so that every rounding and every one-sample lag of its
// output comes out the same (opl2.h).
//
// Derived from the Nuked OPL3 emulator, version 1.7.4, as the sound library
// ships it: Copyright (C) 2013-2016 Alexey Khokholov (Nuke.YKT).
// This file is free software; you can redistribute it and/or modify it under
// the terms of the GNU Lesser General Public License as published by the Free
// Software Foundation; either version 2.1 of the License, or (at your option)
// any later version. It is distributed WITHOUT ANY WARRANTY; without even the
// implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.
// See /usr/share/common-licenses/LGPL-2.1.
#include "kits/sound/opl2.h"

#include <algorithm>
#include <utility>

#include "kits/sound/opl2_tables.h"
#include "platform/audio.h"

namespace sound {
namespace {

using namespace opl2;

// An output sample in internal ones, in 1/1024: the chip runs at 49,716 Hz.
constexpr int kResampleBits = 10;
constexpr int32_t kRateRatio = (pc::kSampleRate << kResampleBits) / 49716;
constexpr uint8_t kKeyedByVoice = 1, kKeyedByRhythm = 2;
constexpr int16_t kSilent = 0x1FF;
constexpr uint8_t kRhythmOn = 0x20;
// The rhythm operators: bass drum (two), hi-hat, tom-tom, snare, cymbal.
constexpr int kBassDrum1 = 12, kHiHat = 13, kTomTom = 14, kBassDrum2 = 15, kSnare = 16, kCymbal = 17;

// Register offsets 00h-15h to operators; -1 where there is none.
constexpr std::array<int, 0x20> kOperatorAt = {0,  1,  2,  3,  4,  5,  -1, -1, 6,  7,  8,  9,  10, 11, -1, -1,
                                               12, 13, 14, 15, 16, 17, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Operators come in rows of three voices: 0-2 the first operators of voices
// 0-2, 3-5 their second ones, then voices 3-5, then 6-8.
constexpr int voiceOf(int op) { return op / 6 * 3 + op % 3; }
constexpr bool isFirst(int op) { return op % 6 < 3; }
constexpr int firstOf(int voice) { return voice / 3 * 6 + voice % 3; }

int16_t clip(int32_t sample) { return static_cast<int16_t>(std::clamp(sample, -32768, 32767)); }

// What an operator at full attenuation gives: -1 on the lower half of a
// sine, 0 elsewhere.
int16_t residue(const Opl2::Operator& op, uint16_t phase) { return static_cast<int16_t>(-((phase >> 9) & op.sine)); }

// Attenuation from which a wave is its residue, even at its peak.
constexpr int16_t kInaudible = 0xC00 >> 3;

// One operator's output at `phase` (10 bits of a wave) and its attenuation.
[[gnu::always_inline]] inline int16_t wave(const Opl2::Operator& op, uint16_t phase) {
  if (op.stage == Opl2::kOff || op.attenuation >= kInaudible) return residue(op, phase);
  const uint32_t form = op.waveform;
  if (((phase & 0x200) && form == 1) || ((phase & 0x100) && form == 3)) return 0;
  const uint32_t negative = form == 0 && (phase & 0x200) ? ~0u : 0u;
  const uint32_t level = kLogSine[phase & 0x1FF] + (static_cast<uint32_t>(op.attenuation) << 3);
  if (level >= 0xC00) return static_cast<int16_t>(negative);
  return static_cast<int16_t>((kExponent[level & 0xFF] >> (level >> 8)) ^ negative);
}

uint8_t envelopeRate(const Opl2::Operator& op, uint8_t keyScale, uint8_t rate) {
  if (rate == 0) return 0;
  const int scaled = (rate << 2) + (op.keyScaleRate ? keyScale : keyScale >> 2);
  return static_cast<uint8_t>(std::min(scaled, 0x3C));
}

}  // namespace

Opl2::Opl2() { reset(); }

void Opl2::reset() {
  ops_ = {};
  voices_ = {};
  clocks_ = {};
  rhythm_ = 0;
  noteSelect_ = 0;
  older_ = newer_ = 0;
  writes_ = {};
  nextWrite_ = lastWrite_ = 0;
  lastWriteTime_ = 0;
}

// --- Register writes -------------------------------------------------------

void Opl2::write(uint16_t reg, uint8_t value) {
  Write& last = writes_[lastWrite_];
  if (last.reg & kPending) {  // the queue is full: its oldest write happens now
    apply(last.reg & 0x1FF, last.value);
    nextWrite_ = (lastWrite_ + 1) % kWriteQueue;
    clocks_.writeTime = last.time;
  }
  last.reg = reg | kPending;
  last.value = value;
  last.time = std::max(lastWriteTime_ + 2, clocks_.writeTime);
  lastWriteTime_ = last.time;
  lastWrite_ = (lastWrite_ + 1) % kWriteQueue;
}

void Opl2::applyDueWrites() {
  while (writes_[nextWrite_].time <= clocks_.writeTime) {
    Write& due = writes_[nextWrite_];
    if (!(due.reg & kPending)) break;
    due.reg &= 0x1FF;
    apply(due.reg, due.value);
    nextWrite_ = (nextWrite_ + 1) % kWriteQueue;
  }
  ++clocks_.writeTime;
}

void Opl2::apply(uint16_t reg, uint8_t value) {
  if (reg > 0xFF) return;
  switch (reg & 0xF0) {
    case 0x00:
      if (reg == 0x08) noteSelect_ = (value >> 6) & 1;
      break;
    case 0xA0:
    case 0xB0:
    case 0xC0:
      writeVoice(reg, value);
      break;
    case 0xD0:
      break;
    default:
      writeOperator(reg, value);
      break;
  }
}

void Opl2::writeOperator(int reg, uint8_t value) {
  const int index = kOperatorAt[reg & 0x1F];
  if (index < 0) return;
  Operator& op = ops_[index];
  switch (reg & 0xE0) {
    case 0x20:
      op.tremolo = (value >> 7) & 1;
      op.vibrato = (value >> 6) & 1;
      op.sustained = (value >> 5) & 1;
      op.keyScaleRate = (value >> 4) & 1;
      op.multiple = value & 0x0F;
      updateRate(index);
      updateIncrement(index);
      break;
    case 0x40:
      op.keyScaleLevel = (value >> 6) & 3;
      op.totalLevel = value & 0x3F;
      updateKeyScale(voiceOf(index));
      break;
    case 0x60:
      op.attackRate = (value >> 4) & 0x0F;
      op.decayRate = value & 0x0F;
      updateRate(index);
      break;
    case 0x80:
      op.sustainLevel = (value >> 4) & 0x0F;
      if (op.sustainLevel == 0x0F) op.sustainLevel = 0x1F;
      op.releaseRate = value & 0x0F;
      updateRate(index);
      break;
    case 0xE0:
      op.waveform = value & 3;  // an OPL2 has four waves
      op.sine = op.waveform == 0 ? 1 : 0;
      break;
    default:
      break;
  }
}

void Opl2::writeVoice(int reg, uint8_t value) {
  if (reg == 0xBD) {
    clocks_.tremoloShift = static_cast<uint8_t>((((value >> 7) ^ 1) << 1) + 2);
    clocks_.vibratoShift = ((value >> 6) & 1) ^ 1;
    updateVibrato();
    writeRhythm(value);
    return;
  }
  const int v = reg & 0x0F;
  if (v >= kVoices) return;
  Voice& voice = voices_[v];
  const int first = firstOf(v), second = first + 3;
  switch (reg & 0xF0) {
    case 0xA0:
    case 0xB0:
      if ((reg & 0xF0) == 0xA0) {
        voice.frequency = static_cast<uint16_t>((voice.frequency & 0x300) | value);
      } else {
        voice.frequency = static_cast<uint16_t>((voice.frequency & 0xFF) | ((value & 3) << 8));
        voice.block = (value >> 2) & 7;
      }
      voice.keyScale = static_cast<uint8_t>((voice.block << 1) | ((voice.frequency >> (9 - noteSelect_)) & 1));
      updateKeyScale(v);
      updateRate(first);
      updateRate(second);
      updateIncrement(first);
      updateIncrement(second);
      if ((reg & 0xF0) == 0xB0) {
        if (value & 0x20) {
          keyOn(first, kKeyedByVoice);
          keyOn(second, kKeyedByVoice);
        } else {
          keyOff(first, kKeyedByVoice);
          keyOff(second, kKeyedByVoice);
        }
      }
      break;
    case 0xC0:
      voice.feedback = (value & 0x0E) >> 1;
      voice.feedbackShift = static_cast<uint8_t>(9 - voice.feedback);
      voice.feedbackMask = voice.feedback ? -1 : 0;
      voice.additive = value & 1;
      break;
    default:
      break;
  }
}

void Opl2::writeRhythm(uint8_t value) {
  rhythm_ = value & 0x3F;
  if (!(rhythm_ & kRhythmOn)) {
    for (int op = kBassDrum1; op <= kCymbal; ++op) keyOff(op, kKeyedByRhythm);
    return;
  }
  const auto drum = [&](int op, uint8_t bit) {
    if (rhythm_ & bit) {
      keyOn(op, kKeyedByRhythm);
    } else {
      keyOff(op, kKeyedByRhythm);
    }
  };
  drum(kHiHat, 0x01);
  drum(kCymbal, 0x02);
  drum(kTomTom, 0x04);
  drum(kSnare, 0x08);
  drum(kBassDrum1, 0x10);
  drum(kBassDrum2, 0x10);
}

void Opl2::keyOn(int index, uint8_t type) {
  Operator& op = ops_[index];
  if (!op.key) {
    op.stage = kAttack;
    updateRate(index);
    if ((op.rate >> 2) == 0x0F) {  // the fastest attack is instant
      op.stage = kDecay;
      updateRate(index);
      op.envelope = 0;
    }
    op.phase = 0;
  }
  op.key |= type;
}

void Opl2::keyOff(int index, uint8_t type) {
  Operator& op = ops_[index];
  if (!op.key) return;
  op.key &= static_cast<uint8_t>(~type);
  if (!op.key) {
    op.stage = kRelease;
    updateRate(index);
  }
}

void Opl2::updateRate(int index) {
  Operator& op = ops_[index];
  const uint8_t keyScale = voices_[voiceOf(index)].keyScale;
  switch (op.stage) {
    case kOff:
    case kAttack:
      op.rate = envelopeRate(op, keyScale, op.attackRate);
      break;
    case kDecay:
      op.rate = envelopeRate(op, keyScale, op.decayRate);
      break;
    case kSustain:
    case kRelease:
      op.rate = envelopeRate(op, keyScale, op.releaseRate);
      break;
  }
  // When and by how much the envelope steps at this rate.
  const int high = op.rate >> 2, shift = kEnvelopeShift[high];
  op.stepPattern = static_cast<uint8_t>(kEnvelopePattern[high] * 4 + (op.rate & 3));
  op.stepMask = shift > 0 ? static_cast<uint16_t>((1 << shift) - 1) : 0;
  op.stepShift = static_cast<uint8_t>(std::max(shift, 0));
  op.stepBoost = static_cast<uint8_t>(std::max(-shift, 0));
}

void Opl2::updateKeyScale(int v) {
  const Voice& voice = voices_[v];
  const int scale = std::max(0, (kKeyScaleLevel[voice.frequency >> 6] << 2) - ((8 - voice.block) << 5));
  for (Operator* op : {&ops_[firstOf(v)], &ops_[firstOf(v) + 3]}) {
    op->keyScale = static_cast<uint8_t>(scale);
    op->levelBase = static_cast<int16_t>((op->totalLevel << 2) + (op->keyScale >> kKeyScaleShift[op->keyScaleLevel]));
  }
}

// --- Samples ---------------------------------------------------------------

void Opl2::generate(int16_t* samples, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    while (clocks_.resample >= kRateRatio) {
      older_ = newer_;
      newer_ = step();
      clocks_.resample -= kRateRatio;
    }
    samples[i] =
        static_cast<int16_t>((older_ * (kRateRatio - clocks_.resample) + newer_ * clocks_.resample) / kRateRatio);
    clocks_.resample += 1 << kResampleBits;
  }
}

// One internal sample. The voices are mixed before the second operators of
// voices 6-8 have made theirs, so those come a sample late, as on the
// reference.
int16_t Opl2::step() {
  const auto each = []<int... I>(std::integer_sequence<int, I...>, auto action) {
    (action.template operator()<I>(), ...);
  };
  const auto prepareAndMake = [this]<int I>() {
    prepare<I>();
    make<I>();
  };
  const auto prepareOnly = [this]<int I>() { prepare<I>(); };
  const auto makeOnly = [this]<int I>() { make<I>(); };
  each(std::make_integer_sequence<int, 12>{}, prepareAndMake);
  each(std::integer_sequence<int, 12, 13, 14>{}, prepareOnly);
  if (rhythm_ & kRhythmOn) {
    rhythmFirst();
  } else {
    each(std::integer_sequence<int, 12, 13, 14>{}, makeOnly);
  }
  const int32_t mix = mixVoices();
  each(std::integer_sequence<int, 15, 16, 17>{}, prepareOnly);
  if (rhythm_ & kRhythmOn) {
    rhythmSecond();
  } else {
    each(std::integer_sequence<int, 15, 16, 17>{}, makeOnly);
  }
  advanceClocks();
  applyDueWrites();
  return clip(mix);
}

inline void Opl2::advanceEnvelope(Operator& op, int index) {
  const uint16_t timer = clocks_.timer;
  const uint8_t step =
      (timer & op.stepMask)
          ? 0
          : static_cast<uint8_t>(kEnvelopeSteps[op.stepPattern][(timer >> op.stepShift) & 7] << op.stepBoost);
  op.attenuation = static_cast<int16_t>(op.envelope + op.levelBase + (op.tremolo ? clocks_.tremolo : 0));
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

// Feedback, phase and envelope for this sample. Only a first operator
// feeds back on itself.
template <int I>
[[gnu::always_inline]] inline void Opl2::prepare() {
  Operator& op = ops_[I];
  if constexpr (isFirst(I)) {
    const Voice& voice = voices_[voiceOf(I)];
    op.feedback = static_cast<int16_t>(((op.previous + op.out) >> voice.feedbackShift) & voice.feedbackMask);
    op.previous = op.out;
  }
  op.phase += op.increment;
  if (op.stage != kOff) advanceEnvelope(op, I);
}

template <int I>
[[gnu::always_inline]] inline void Opl2::make() {
  Operator& op = ops_[I];
  const uint16_t phase = modulatedPhase(I);
  op.out = wave(op, phase);
}

// How far an operator's phase moves each sample, vibrato included.
void Opl2::updateIncrement(int index) {
  Operator& op = ops_[index];
  const Voice& voice = voices_[voiceOf(index)];
  uint16_t number = voice.frequency;
  if (op.vibrato) {
    auto range = static_cast<int8_t>((number >> 7) & 7);
    const uint8_t position = clocks_.vibratoPosition;
    if (!(position & 3)) {
      range = 0;
    } else if (position & 1) {
      range = static_cast<int8_t>(range >> 1);
    }
    range = static_cast<int8_t>(range >> clocks_.vibratoShift);
    if (position & 4) range = static_cast<int8_t>(-range);
    number = static_cast<uint16_t>(number + range);
  }
  const auto base = static_cast<uint32_t>((number << voice.block) >> 1);
  op.increment = (base * kMultiple[op.multiple]) >> 1;
}

void Opl2::updateVibrato() {
  for (int index = 0; index < kOperators; ++index)
    if (ops_[index].vibrato) updateIncrement(index);
}

// Where an operator is in its wave: its phase, bent by its own feedback
// (a first operator) or by the first operator's output (a second one in
// a voice that is not additive).
uint16_t Opl2::modulatedPhase(int index) const {
  const Operator& op = ops_[index];
  int modulation = 0;
  if (isFirst(index)) {
    modulation = op.feedback;
  } else if (!voices_[voiceOf(index)].additive) {
    modulation = ops_[index - 3].out;
  }
  return static_cast<uint16_t>((op.phase >> 9) + modulation);
}

namespace {

// The hi-hat's and cymbal's shared bit, from the phases of both.
uint16_t metalBit(uint32_t hiHat, uint32_t cymbal) {
  const uint32_t a = (hiHat >> 9) & 0x3FF, b = (cymbal >> 9) & 0x3FF;
  return ((a & 0x08) | (((a >> 5) ^ a) & 0x04) | (((b >> 2) ^ b) & 0x08)) ? 1 : 0;
}

}  // namespace

// Bass drum (first), hi-hat and tom-tom; the cymbal's phase has not yet
// moved on this sample.
void Opl2::rhythmFirst() {
  ops_[kBassDrum1].out = wave(ops_[kBassDrum1], modulatedPhase(kBassDrum1));
  const uint16_t bit = metalBit(ops_[kHiHat].phase, ops_[kCymbal].phase);
  const auto hiHat = static_cast<uint16_t>((bit << 9) | (0x34 << ((bit ^ (clocks_.noise & 1)) << 1)));
  ops_[kHiHat].out = wave(ops_[kHiHat], hiHat);
  ops_[kTomTom].out = wave(ops_[kTomTom], static_cast<uint16_t>(ops_[kTomTom].phase >> 9));
}

// Bass drum (second), snare and cymbal.
void Opl2::rhythmSecond() {
  ops_[kBassDrum2].out = wave(ops_[kBassDrum2], modulatedPhase(kBassDrum2));
  const uint32_t hiHatPhase = (ops_[kHiHat].phase >> 9) & 0x3FF;
  const uint16_t bit = metalBit(ops_[kHiHat].phase, ops_[kCymbal].phase);
  const auto snare = static_cast<uint16_t>((0x100 << ((hiHatPhase >> 8) & 1)) ^ ((clocks_.noise & 1) << 8));
  ops_[kSnare].out = wave(ops_[kSnare], snare);
  ops_[kCymbal].out = wave(ops_[kCymbal], static_cast<uint16_t>(0x100 | (bit << 9)));
}

// Every voice's share of the mix. In rhythm mode each drum is heard twice over.
int32_t Opl2::mixVoices() const {
  const auto voice = [this](int v) {
    const int16_t first = ops_[firstOf(v)].out, second = ops_[firstOf(v) + 3].out;
    return voices_[v].additive ? first + second : int{second};
  };
  int32_t mix = voice(0) + voice(1) + voice(2) + voice(3) + voice(4) + voice(5);
  if (rhythm_ & kRhythmOn)
    return mix +
           2 * (ops_[kBassDrum2].out + ops_[kHiHat].out + ops_[kSnare].out + ops_[kTomTom].out + ops_[kCymbal].out);
  return mix + voice(6) + voice(7) + voice(8);
}

void Opl2::advanceClocks() {
  if (clocks_.noise & 1) clocks_.noise ^= 0x800302;
  clocks_.noise >>= 1;
  if ((clocks_.timer & 0x3F) == 0x3F)
    clocks_.tremoloPosition = static_cast<uint8_t>((clocks_.tremoloPosition + 1) % 210);
  const int position = clocks_.tremoloPosition;
  clocks_.tremolo = static_cast<uint8_t>((position < 105 ? position : 210 - position) >> clocks_.tremoloShift);
  if ((clocks_.timer & 0x3FF) == 0x3FF) {
    clocks_.vibratoPosition = (clocks_.vibratoPosition + 1) & 7;
    updateVibrato();
  }
  ++clocks_.timer;
}

// --- Silence ---------------------------------------------------------------

bool Opl2::silent() const {
  for (const Operator& op : ops_)
    if (op.key != 0 || op.envelope != kSilent) return false;
  return !(writes_[nextWrite_].reg & kPending);
}

void Opl2::passSilent(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    while (clocks_.resample >= kRateRatio) {
      for (Operator& op : ops_) op.phase += op.increment;
      advanceClocks();
      ++clocks_.writeTime;
      clocks_.resample -= kRateRatio;
    }
    clocks_.resample += 1 << kResampleBits;
  }
  older_ = newer_ = 0;
}

}  // namespace sound
