#pragma once
// The OPL2's work over a span where no sample waits on the one before (or
// hardly ever): an operator bent by another, the residue of an inaudible
// one, an envelope's level held over samples, the mix. Each comes plain (opl2_kernels_plain.cpp)
// and, where the machine has them, in SSE2 (opl2_kernels_sse2.cpp), eight
// samples at a time; both make the same samples.
//
// Derived from the Nuked OPL3 emulator, version 1.7.4, as the sound library
// ships it: Copyright (C) 2013-2016 Alexey Khokholov (Nuke.YKT).
// This file is free software; you can redistribute it and/or modify it under
// the terms of the GNU Lesser General Public License as published by the Free
// Software Foundation; either version 2.1 of the License, or (at your option)
// any later version. It is distributed WITHOUT ANY WARRANTY; without even the
// implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.
// See /usr/share/common-licenses/LGPL-2.1.
#include <cstdint>

namespace sound::opl2 {

// An operator's wave over a span: its phase before the first sample, how
// far it moves each sample, and where its samples go (after the span's
// two samples before).
struct Wave {
  uint32_t phase, increment;
  uint32_t sine;  // 1 for the full sine
  int16_t* out;
};

struct Kernels {
  // An audible operator, its phase bent by `modulation` at each sample,
  // from its wave (kWaveLog) at each sample's attenuation times 8.
  void (*wave)(Wave wave, const uint16_t* log, const int16_t* attenuation, const int16_t* modulation, int length);
  // An inaudible operator, its phase bent by `modulation` at each sample
  // (its first operator's samples, or zeros).
  void (*residue)(Wave wave, const int16_t* modulation, int length);
  // An inaudible first operator bent by its own last two samples (the
  // ones before the span in out[-2] and out[-1]), ((older + newer) *
  // scale) >> 9 with scale 1 << feedback.
  void (*feedbackResidue)(Wave wave, int feedback, int length);
  // `value` over samples [from, to).
  void (*fill)(int16_t* level, int from, int to, int16_t value);
  // An operator's samples added into the mix, and the mix clipped.
  void (*add)(int32_t* mix, const int16_t* out, int length);
  void (*clip)(const int32_t* mix, int16_t* made, int length);
};

const Kernels& plainKernels();
// nullptr where the machine has no SSE2.
const Kernels* sse2Kernels();

// Kernels that write a span's samples eight at a time may write past its
// end up to a multiple of eight; they never write past kSpan.

}  // namespace sound::opl2
