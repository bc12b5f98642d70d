#include "kits/sound/fm_chip.h"

#include <algorithm>

#include "platform/audio.h"

namespace sound {
namespace {

constexpr int kKeyOn = 0x20;
constexpr int kLevel = 0x40, kSustainRelease = 0x80, kFrequencyHigh = 0xB0, kRhythm = 0xBD;
constexpr int kRhythmKeys = 0x1F;
// Register offsets of the 18 operators of the nine voices.
constexpr std::array<int, 18> kOperators = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21};

}  // namespace

FmChip::FmChip() {
  OPL3_Reset(&opl_, pc::kSampleRate);
  init();
}

void FmChip::write(int reg, int val) {
  reg &= 0xFF;
  registers_[reg] = static_cast<uint8_t>(val);
  emit(reg, val);
}

void FmChip::init() {
  OPL3_Reset(&opl_, pc::kSampleRate);
  stopped_ = false;
  emit(0x105, 0);  // OPL3 extensions off: the chip answers as an OPL2
  registers_.fill(0);
}

void FmChip::silence() {
  stopped_ = true;
  for (int voice = 0; voice < 9; ++voice) emit(kFrequencyHigh + voice, registers_[kFrequencyHigh + voice] & ~kKeyOn);
  emit(kRhythm, registers_[kRhythm] & ~kRhythmKeys);
  for (int op : kOperators) {
    emit(kLevel + op, registers_[kLevel + op] | 0x3F);
    emit(kSustainRelease + op, registers_[kSustainRelease + op] | 0x0F);
  }
}

void FmChip::restore() {
  stopped_ = false;
  for (int op : kOperators) {
    emit(kLevel + op, registers_[kLevel + op]);
    emit(kSustainRelease + op, registers_[kSustainRelease + op]);
  }
  for (int voice = 0; voice < 9; ++voice) {
    registers_[kFrequencyHigh + voice] &= ~kKeyOn;
    emit(kFrequencyHigh + voice, registers_[kFrequencyHigh + voice]);
  }
  registers_[kRhythm] &= ~kRhythmKeys;
  emit(kRhythm, registers_[kRhythm]);
}

void FmChip::render(int16_t* samples, std::size_t count) {
  constexpr std::size_t kChunk = 256;
  int16_t stereo[2 * kChunk];
  while (count > 0) {
    const std::size_t n = std::min(count, kChunk);
    if (idle()) {
      passSilentSamples(opl_, n);
      std::fill(samples, samples + n, int16_t{0});
    } else {
      OPL3_GenerateStream(&opl_, stereo, static_cast<Bit32u>(n));
      for (std::size_t i = 0; i < n; ++i) samples[i] = stereo[2 * i];  // OPL2 mode: both sides carry the same mix
    }
    samples += n;
    count -= n;
  }
}

}  // namespace sound
