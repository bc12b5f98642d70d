// The OPL2's span kernels (opl2_kernels.h) in SSE2, which every x86-64
// has: eight samples at a time, each phase in a 32-bit lane as the chip
// keeps it, each sample packed to 16 bits.
//
// Derived from the Nuked OPL3 emulator, version 1.7.4, as the sound library
// ships it: Copyright (C) 2013-2016 Alexey Khokholov (Nuke.YKT).
// This file is free software; you can redistribute it and/or modify it under
// the terms of the GNU Lesser General Public License as published by the Free
// Software Foundation; either version 2.1 of the License, or (at your option)
// any later version. It is distributed WITHOUT ANY WARRANTY; without even the
// implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.
// See /usr/share/common-licenses/LGPL-2.1.
#include "kits/sound/opl2_kernels.h"

#if defined(__SSE2__)

#include <emmintrin.h>

#include <algorithm>
#include <array>

#include "kits/sound/opl2_residue.h"
#include "kits/sound/opl2_span.h"
#include "kits/sound/opl2_tables.h"

namespace sound::opl2 {
namespace {

// The phases of the next eight samples, four in each half, moving on.
class Phases {
 public:
  explicit Phases(const Wave& wave)
      : next_(_mm_set_epi32(
            static_cast<int>(wave.phase + 4 * wave.increment), static_cast<int>(wave.phase + 3 * wave.increment),
            static_cast<int>(wave.phase + 2 * wave.increment), static_cast<int>(wave.phase + wave.increment))),
        step_(_mm_set1_epi32(static_cast<int>(4 * wave.increment))) {}
  // Each phase >> 9, as the waves read them.
  void take(__m128i& low, __m128i& high) {
    low = _mm_srli_epi32(next_, 9);
    next_ = _mm_add_epi32(next_, step_);
    high = _mm_srli_epi32(next_, 9);
    next_ = _mm_add_epi32(next_, step_);
  }

 private:
  __m128i next_, step_;
};

__m128i load(const int16_t* from) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)); }
void store(int16_t* to, __m128i samples) { _mm_storeu_si128(reinterpret_cast<__m128i*>(to), samples); }
__m128i load(const int32_t* from) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)); }
void store(int32_t* to, __m128i values) { _mm_storeu_si128(reinterpret_cast<__m128i*>(to), values); }

// Eight 16-bit samples widened to 32 bits, four and four.
__m128i lowWide(__m128i samples) { return _mm_srai_epi32(_mm_unpacklo_epi16(samples, samples), 16); }
__m128i highWide(__m128i samples) { return _mm_srai_epi32(_mm_unpackhi_epi16(samples, samples), 16); }

// The residues at eight phases, packed.
__m128i residues(__m128i low, __m128i high, __m128i sine) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i a = _mm_sub_epi32(zero, _mm_and_si128(_mm_srli_epi32(low, 9), sine));
  const __m128i b = _mm_sub_epi32(zero, _mm_and_si128(_mm_srli_epi32(high, 9), sine));
  return _mm_packs_epi32(a, b);
}

// The steps of the wave eight at a time, then the two tables' look-ups
// one by one.
void waveOf(Wave wave, const uint16_t* log, const int16_t* attenuation, const int16_t* modulation, int length) {
  std::array<int16_t, kSpan> steps;
  Phases phases(wave);
  const __m128i turn = _mm_set1_epi32(0x3FF);
  for (int t = 0; t < length; t += 8) {
    __m128i low, high;
    phases.take(low, high);
    const __m128i bend = load(modulation + t);
    store(steps.data() + t, _mm_packs_epi32(_mm_and_si128(_mm_add_epi32(low, lowWide(bend)), turn),
                                            _mm_and_si128(_mm_add_epi32(high, highWide(bend)), turn)));
  }
#pragma GCC unroll 4
  for (int t = 0; t < length; ++t) wave.out[t] = kAmplitude[log[steps[t]] + attenuation[t]];
}

void residueOf(Wave wave, const int16_t* modulation, int length) {
  Phases phases(wave);
  const __m128i sine = _mm_set1_epi32(static_cast<int>(wave.sine));
  for (int t = 0; t < length; t += 8) {
    __m128i low, high;
    phases.take(low, high);
    const __m128i bend = load(modulation + t);
    store(wave.out + t, residues(_mm_add_epi32(low, lowWide(bend)), _mm_add_epi32(high, highWide(bend)), sine));
  }
}

// The residues unbent first, eight at a time; then, in order, the few
// samples whose bend counts (isEdge), each from the two before it.
void feedbackResidueOf(Wave wave, int feedback, int length) {
  Phases phases(wave);
  const __m128i sine = _mm_set1_epi32(static_cast<int>(wave.sine));
  const __m128i low9 = _mm_set1_epi32(0x1FF), zero = _mm_setzero_si128();
  for (int t = 0; t < length; t += 8) {
    __m128i low, high;
    phases.take(low, high);
    store(wave.out + t, residues(low, high, sine));
    const __m128i edges = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_and_si128(low, low9), zero),
                                          _mm_cmpeq_epi32(_mm_and_si128(high, low9), zero));
    auto marks = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(edges, zero)));
    if (t == 0) marks |= 3;
    for (; marks != 0; marks &= marks - 1) {
      const int at = t + __builtin_ctz(marks);
      if (at >= length) break;
      const uint32_t phase = (wave.phase + static_cast<uint32_t>(at + 1) * wave.increment) >> 9;
      wave.out[at] = bentResidue(wave.sine, phase, wave.out + at, feedback);
    }
  }
}

void fillOf(int16_t* level, int from, int to, int16_t value) {
  if (to - from < 8) {
    for (int t = from; t < to; ++t) level[t] = value;
    return;
  }
  const __m128i values = _mm_set1_epi16(value);
  for (int t = from; t + 8 <= to; t += 8) store(level + t, values);
  store(level + to - 8, values);
}

void addOf(int32_t* mix, const int16_t* out, int length) {
  for (int t = 0; t < length; t += 8) {
    const __m128i samples = load(out + t);
    store(mix + t, _mm_add_epi32(load(mix + t), lowWide(samples)));
    store(mix + t + 4, _mm_add_epi32(load(mix + t + 4), highWide(samples)));
  }
}

// Packing with saturation is the clip.
void clipOf(const int32_t* mix, int16_t* made, int length) {
  int t = 0;
  for (; t + 8 <= length; t += 8) store(made + t, _mm_packs_epi32(load(mix + t), load(mix + t + 4)));
  for (; t < length; ++t) made[t] = static_cast<int16_t>(std::clamp(mix[t], -32768, 32767));
}

}  // namespace

const Kernels* sse2Kernels() {
  static constexpr Kernels kSse2 = {waveOf, residueOf, feedbackResidueOf, fillOf, addOf, clipOf};
  return &kSse2;
}

}  // namespace sound::opl2

#else

namespace sound::opl2 {
const Kernels* sse2Kernels() { return nullptr; }
}  // namespace sound::opl2

#endif
