// The OPL2's samples, a span of internal samples at a time (opl2.h). A span
// ends where a write or the vibrato changes what its operators do, so
// within it each operator's settings hold still: every envelope is worked
// out over the span first (opl2_envelope.cpp), then the waves
// (opl2_waves.cpp), and the mix. Every rounding and every one-sample lag of
// the reference emulator's output comes out the same.
//
// Derived from the Nuked OPL3 emulator, version 1.7.4, as the sound library
// ships it: Copyright (C) 2013-2016 Alexey Khokholov (Nuke.YKT).
// This file is free software; you can redistribute it and/or modify it under
// the terms of the GNU Lesser General Public License as published by the Free
// Software Foundation; either version 2.1 of the License, or (at your option)
// any later version. It is distributed WITHOUT ANY WARRANTY; without even the
// implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.
// See /usr/share/common-licenses/LGPL-2.1.
#include "kits/sound/opl2_span.h"

#include <algorithm>

#include "kits/sound/opl2.h"
#include "kits/sound/opl2_kernels.h"
#include "kits/sound/opl2_tables.h"

namespace sound {
namespace {

using namespace opl2;

// The noise generator one sample on.
constexpr uint32_t nextNoise(uint32_t bits) { return (bits >> 1) ^ ((0u - (bits & 1)) & (0x800302 >> 1)); }

// Eight samples on: each step is linear in the bits, so the bits above the
// lowest eight just move down eight places, and the lowest eight add what
// they alone become (where the noise itself is not wanted).
constexpr auto kNoiseAfterEight = [] {
  std::array<uint32_t, 256> after{};
  for (uint32_t low = 0; low < 256; ++low) {
    uint32_t bits = low;
    for (int step = 0; step < 8; ++step) bits = nextNoise(bits);
    after[low] = bits;
  }
  return after;
}();

}  // namespace

// The chip's clocks `length` samples on, no further than the vibrato's
// next move; true when it moves after the last, and the increments must
// then follow. The tremolo's depth and the noise of each sample go to
// `tremolo` and `noise` if given. The depth moves with its position, every
// 64 samples, and with a write of its range, from the sample after.
bool Opl2::advanceClocks(int length, int16_t* tremolo, uint32_t* noise) {
  const auto depth = [this] {
    const int position = clocks_.tremoloPosition;
    return static_cast<uint8_t>((position < 105 ? position : 210 - position) >> clocks_.tremoloShift);
  };
  for (int t = 0; t < length;) {
    const int run = std::min(length - t, 0x40 - ((clocks_.timer + t) & 0x3F));
    if (tremolo) {
      tremolo[t] = clocks_.tremolo;
      std::fill_n(tremolo + t + 1, run - 1, static_cast<int16_t>(depth()));
    }
    t += run;
    if (((clocks_.timer + t - 1) & 0x3F) == 0x3F)
      clocks_.tremoloPosition = static_cast<uint8_t>((clocks_.tremoloPosition + 1) % 210);
    clocks_.tremolo = depth();
  }
  uint32_t bits = clocks_.noise;
  int t = 0;
  if (!noise)
    for (; t + 8 <= length; t += 8) bits = (bits >> 8) ^ kNoiseAfterEight[bits & 0xFF];
  for (; t < length; ++t) {
    if (noise) noise[t] = bits;
    bits = nextNoise(bits);
  }
  clocks_.noise = bits;
  const bool vibratoMoves = ((clocks_.timer + length - 1) & 0x3FF) == 0x3FF;
  if (vibratoMoves) clocks_.vibratoPosition = (clocks_.vibratoPosition + 1) & 7;
  clocks_.timer = static_cast<uint16_t>(clocks_.timer + length);
  return vibratoMoves;
}

// The resample count before the last of the next `outputs` (at least one)
// output samples: kRateRatio for each internal sample they take.
int64_t Opl2::dueResample(std::size_t outputs) const {
  return clocks_.resample + static_cast<int64_t>(outputs - 1) * (1 << kResampleBits);
}

void Opl2::generate(int16_t* samples, std::size_t count) {
  std::array<int16_t, kSpan> made;
  while (count > 0) {
    // As many output samples as a span of internal ones covers.
    const auto most = static_cast<std::size_t>(((kSpan + 1) * kRateRatio - 1 - clocks_.resample) >> kResampleBits);
    const std::size_t outputs = std::min(count, most + 1);
    const auto internal = static_cast<int>(dueResample(outputs) / kRateRatio);
    makeInternal(made.data(), internal);
    // Each output sample between the last two internal ones, in 1/1024.
    const int16_t* next = made.data();
    int32_t resample = clocks_.resample;
    int older = older_, newer = newer_;
    for (std::size_t i = 0; i < outputs; ++i) {
      while (resample >= kRateRatio) {
        older = newer;
        newer = *next++;
        resample -= kRateRatio;
      }
      samples[i] = static_cast<int16_t>((older * (kRateRatio - resample) + newer * resample) / kRateRatio);
      resample += 1 << kResampleBits;
    }
    clocks_.resample = resample;
    older_ = static_cast<int16_t>(older);
    newer_ = static_cast<int16_t>(newer);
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
  const bool rhythm = rhythm_ & kRhythmOn;
  const bool vibratoMoves = advanceClocks(length, span.tremolo.data(), rhythm ? span.noise.data() : nullptr);
  for (int index = 0; index < kOperators; ++index) {
    envelopeSpan(index, span);
    span.out[index][0] = ops_[index].previous;
    span.out[index][1] = ops_[index].out;
  }
  firstOperatorsSpan(span);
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

// --- Silence ---------------------------------------------------------------

void Opl2::passSilent(std::size_t count) {
  older_ = newer_ = 0;
  if (count == 0) return;
  const int64_t due = dueResample(count);
  for (auto internal = static_cast<int>(due / kRateRatio); internal > 0;) {
    const int length = std::min(internal, 0x400 - (clocks_.timer & 0x3FF));
    for (Operator& op : ops_) op.phase += static_cast<uint32_t>(length) * op.increment;
    if (advanceClocks(length, nullptr, nullptr)) updateVibrato();
    clocks_.writeTime += static_cast<uint64_t>(length);
    internal -= length;
  }
  clocks_.resample = static_cast<int32_t>(due % kRateRatio) + (1 << kResampleBits);
}

// --- The mix ---------------------------------------------------------------

// Every voice's share. The second operators of voices 6-8 are made after
// the mix on the reference, so theirs come a sample late; in rhythm mode
// each drum is heard twice over.
void Opl2::mixSpan(const Span& span, int16_t* made) const {
  std::array<int32_t, kSpan> mix{};
  const auto add = [&](int index, int lag, int weight) {
    const int16_t* out = span.out[index].data() + kHistory - lag;
    for (int times = 0; times < weight; ++times) kernels_->add(mix.data(), out, span.length);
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
  kernels_->clip(mix.data(), made, span.length);
}

}  // namespace sound
