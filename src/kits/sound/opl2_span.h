#pragma once
// What the OPL2 works out for a span of internal samples (opl2_span.cpp):
// the clocks at each sample, each operator's attenuation and its samples.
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
#include <cstdint>

#include "kits/sound/opl2.h"

namespace sound {
namespace opl2 {

// Internal samples made at a time, at most.
inline constexpr int kSpan = 256;
// Each operator's row of samples starts with the two before the span.
inline constexpr int kHistory = 2;
// Attenuation (times 8) from which a wave is its residue.
inline constexpr int16_t kInaudible = 0xC00;

}  // namespace opl2

struct Opl2::Span {
  int length = 0;
  uint16_t timer = 0;  // the clock at the span's first sample
  std::array<int16_t, opl2::kSpan> tremolo;
  std::array<uint32_t, opl2::kSpan> noise;
  // Each operator's attenuation times 8, whether it stays inaudible, and
  // its samples.
  std::array<std::array<int16_t, opl2::kSpan>, kOperators> attenuation;
  std::array<bool, kOperators> inaudible;
  std::array<std::array<int16_t, opl2::kHistory + opl2::kSpan>, kOperators> out;
};

}  // namespace sound
