// The OPL2's registers, keys, rates and clocks, worked as the reference
// emulator works them, so that every write acts on the same sample
// (opl2.h); the samples themselves are made in opl2_span.cpp.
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

#include "kits/sound/opl2_kernels.h"
#include "kits/sound/opl2_tables.h"

namespace sound {
namespace {

using namespace opl2;

constexpr uint8_t kKeyedByVoice = 1, kKeyedByRhythm = 2;

// Register offsets 00h-15h to operators; -1 where there is none.
constexpr std::array<int, 0x20> kOperatorAt = {0,  1,  2,  3,  4,  5,  -1, -1, 6,  7,  8,  9,  10, 11, -1, -1,
                                               12, 13, 14, 15, 16, 17, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

uint8_t envelopeRate(const Opl2::Operator& op, uint8_t keyScale, uint8_t rate) {
  if (rate == 0) return 0;
  const int scaled = (rate << 2) + (op.keyScaleRate ? keyScale : keyScale >> 2);
  return static_cast<uint8_t>(std::min(scaled, 0x3C));
}

}  // namespace

Opl2::Opl2() {
  useVectors(true);
  reset();
}

void Opl2::useVectors(bool on) { kernels_ = on && sse2Kernels() ? sse2Kernels() : &plainKernels(); }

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

// --- Phases ----------------------------------------------------------------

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

// --- Silence ---------------------------------------------------------------

bool Opl2::silent() const {
  for (const Operator& op : ops_)
    if (op.key != 0 || op.envelope != kSilent) return false;
  return !(writes_[nextWrite_].reg & kPending);
}

}  // namespace sound
