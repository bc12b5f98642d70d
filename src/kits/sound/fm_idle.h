#pragma once
// The emulated chip while every voice is silent: its output is then no more
// than a rounding residue of a step or two, so instead of running it the
// kit moves on its clocks (the sample counter its envelopes step by, the
// tremolo and vibrato, the noise, the resampler and the register-write
// queue) as running it would, and hears silence.
extern "C" {
#include <adplug/nukedopl.h>
}

#include <cstddef>

namespace sound {

// Every operator keyed off and at full attenuation, no register write
// waiting: nothing can be heard until a register is written.
bool chipSilent(const opl3_chip& chip);

// `count` output samples of a silent chip passed, without running it.
void passSilentSamples(opl3_chip& chip, std::size_t count);

}  // namespace sound
