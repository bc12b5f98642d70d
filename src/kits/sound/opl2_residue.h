#pragma once
// What an operator gives at an attenuation from which even its wave's peak
// is 0: the -1 of rounding on the sine's lower half, and for a first
// operator the bend its own last two samples give its phase.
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

// At `phase` (its low ten bits the step of the wave).
[[gnu::always_inline]] inline int16_t residue(uint32_t sine, uint32_t phase) {
  return static_cast<int16_t>(0u - ((phase >> 9) & sine));
}

// A first operator's bend from its own last two samples, with feedback
// 1-7: ((older + newer) << feedback) >> 9, in one shift.
[[gnu::always_inline]] inline int feedbackOf(int older, int newer, int feedback) {
  return (older + newer) >> (9 - feedback);
}

// Whether a residue's bend must be worked out at sample `t` of a span, at
// `phase`: on the first two (the samples before may be loud), and where a
// bend of -1 would move bit 9.
[[gnu::always_inline]] inline bool isEdge(int t, uint32_t phase) { return t < 2 || (phase & 0x1FF) == 0; }

// The residue at `out`, bent by the two samples before it.
[[gnu::always_inline]] inline int16_t bentResidue(uint32_t sine, uint32_t phase, const int16_t* out, int feedback) {
  return residue(sine, phase + static_cast<uint32_t>(feedbackOf(out[-2], out[-1], feedback)));
}

}  // namespace sound::opl2
