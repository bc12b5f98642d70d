#include "kits/sound/fm_idle.h"

namespace sound {
namespace {

constexpr Bit16s kSilentEnvelope = 0x1FF;
constexpr Bit16u kWritePending = 0x200;
constexpr Bit32s kResampleOne = 1 << 10;  // an output sample in the resampler's fixed point

// The frequency multipliers, doubled.
constexpr Bit8u kMultiple[16] = {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 20, 24, 24, 30, 30};

// An operator's phase moves on by its frequency, vibrato included, keyed
// or not (a drum sounds from where its phase has got to).
void passPhase(opl3_slot& slot, const opl3_chip& chip) {
  Bit16u number = slot.channel->f_num;
  if (slot.reg_vib) {
    auto range = static_cast<Bit8s>((number >> 7) & 7);
    if (!(chip.vibpos & 3)) {
      range = 0;
    } else if (chip.vibpos & 1) {
      range = static_cast<Bit8s>(range >> 1);
    }
    range = static_cast<Bit8s>(range >> chip.vibshift);
    if (chip.vibpos & 4) range = static_cast<Bit8s>(-range);
    number = static_cast<Bit16u>(number + range);
  }
  const Bit32u base = (static_cast<Bit32u>(number) << slot.channel->block) >> 1;
  slot.pg_phase += (base * kMultiple[slot.reg_mult]) >> 1;
}

// What one internal sample does to the chip's own clocks.
void passInternalSample(opl3_chip& chip) {
  for (opl3_slot& slot : chip.slot) passPhase(slot, chip);
  if (chip.noise & 1) chip.noise ^= 0x800302;
  chip.noise >>= 1;
  if ((chip.timer & 0x3F) == 0x3F) chip.tremolopos = static_cast<Bit8u>((chip.tremolopos + 1) % 210);
  chip.tremolo =
      static_cast<Bit8u>((chip.tremolopos < 105 ? chip.tremolopos : 210 - chip.tremolopos) >> chip.tremoloshift);
  if ((chip.timer & 0x3FF) == 0x3FF) chip.vibpos = static_cast<Bit8u>((chip.vibpos + 1) & 7);
  ++chip.timer;
  ++chip.writebuf_samplecnt;
}

}  // namespace

bool chipSilent(const opl3_chip& chip) {
  for (const opl3_slot& slot : chip.slot)
    if (slot.key != 0 || slot.eg_rout != kSilentEnvelope) return false;
  return (chip.writebuf[chip.writebuf_cur].reg & kWritePending) == 0;
}

void passSilentSamples(opl3_chip& chip, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    while (chip.samplecnt >= chip.rateratio) {
      passInternalSample(chip);
      chip.samplecnt -= chip.rateratio;
    }
    chip.samplecnt += kResampleOne;
  }
  chip.oldsamples[0] = chip.oldsamples[1] = chip.samples[0] = chip.samples[1] = 0;
}

}  // namespace sound
