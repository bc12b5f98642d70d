// The OPL2's span kernels (opl2_kernels.h), a sample at a time.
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

#include "kits/sound/opl2_kernels.h"
#include "kits/sound/opl2_residue.h"
#include "kits/sound/opl2_tables.h"

namespace sound::opl2 {
namespace {

void waveOf(Wave wave, const uint16_t* log, const int16_t* attenuation, const int16_t* modulation, int length) {
  for (int t = 0; t < length; ++t) {
    wave.phase += wave.increment;
    wave.out[t] = kAmplitude[log[((wave.phase >> 9) + modulation[t]) & 0x3FF] + attenuation[t]];
  }
}

void residueOf(Wave wave, const int16_t* modulation, int length) {
  for (int t = 0; t < length; ++t) {
    wave.phase += wave.increment;
    wave.out[t] = residue(wave.sine, (wave.phase >> 9) + modulation[t]);
  }
}

// Once both samples before are residues the bend is 0 or -1, and -1 moves
// bit 9 of the phase only where its lower nine bits are 0: only there, and
// on the span's first two samples, does the bend need working out.
void feedbackResidueOf(Wave wave, int feedback, int length) {
  for (int t = 0; t < length; ++t) {
    wave.phase += wave.increment;
    const uint32_t phase = wave.phase >> 9;
    wave.out[t] = isEdge(t, phase) ? bentResidue(wave.sine, phase, wave.out + t, feedback) : residue(wave.sine, phase);
  }
}

void fillOf(int16_t* level, int from, int to, int16_t value) { std::fill(level + from, level + to, value); }

void addOf(int32_t* mix, const int16_t* out, int length) {
  for (int t = 0; t < length; ++t) mix[t] += out[t];
}

void clipOf(const int32_t* mix, int16_t* made, int length) {
  for (int t = 0; t < length; ++t) made[t] = static_cast<int16_t>(std::clamp(mix[t], -32768, 32767));
}

}  // namespace

const Kernels& plainKernels() {
  static constexpr Kernels kPlain = {waveOf, residueOf, feedbackResidueOf, fillOf, addOf, clipOf};
  return kPlain;
}

}  // namespace sound::opl2
