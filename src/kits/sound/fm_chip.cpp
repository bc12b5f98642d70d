#include "kits/sound/fm_chip.h"

#include <algorithm>

namespace sound {
namespace {

constexpr int kKeyOn = 0x20;
constexpr int kLevel = 0x40, kSustainRelease = 0x80, kFrequencyHigh = 0xB0, kRhythm = 0xBD;
constexpr int kRhythmKeys = 0x1F;
// Register offsets of the 18 operators of the nine voices.
constexpr std::array<int, 18> kOperators = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21};

}  // namespace

FmChip::FmChip() { init(); }

void FmChip::emit(int reg, int val) {
  if (record_) record_->push_back({rendered_, reg, val});
  opl_.write(static_cast<uint16_t>(reg), static_cast<uint8_t>(val));
}

void FmChip::write(int reg, int val) {
  reg &= 0xFF;
  registers_[reg] = static_cast<uint8_t>(val);
  emit(reg, val);
}

void FmChip::init() {
  if (record_) record_->push_back({rendered_, FmWrite::kChipReset, 0});
  opl_.reset();
  stopped_ = false;
  // The card has always been set up so, turning an OPL3's extensions off.
  // Our OPL2 has none, but the write takes its bus time like any other, and
  // every later write the sample it has always taken effect on.
  emit(0x105, 0);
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
  rendered_ += count;
  while (count > 0) {
    const std::size_t n = std::min(count, kChunk);
    if (idle()) {
      opl_.passSilent(n);
      std::fill(samples, samples + n, int16_t{0});
    } else {
      opl_.generate(samples, n);
    }
    samples += n;
    count -= n;
  }
}

}  // namespace sound
