#pragma once
// The FM card's chip: an OPL2, making to the sample what the sound
// library's Nuked OPL3 makes when kept in its OPL2 mode, its writes taking
// effect on the same samples, at a fraction of the cost: it works only the
// nine voices and the one output an OPL2 has, and it makes its samples a
// span at a time (opl2_span.h): between two writes every operator's
// settings hold still, so each envelope is worked out for the whole span
// first, and then each wave over the span, sample after sample.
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
#include <cstddef>
#include <cstdint>

namespace sound {
namespace opl2 {
struct Kernels;
}

class Opl2 {
 public:
  static constexpr int kOperators = 18;
  static constexpr int kVoices = 9;

  enum Stage : uint8_t { kOff, kAttack, kDecay, kSustain, kRelease };

  struct Operator {
    // Registers 20h-F5h.
    bool tremolo = false;
    bool vibrato = false;
    bool sustained = false;  // held at its sustain level while keyed on
    bool keyScaleRate = false;
    uint8_t multiple = 0;
    uint8_t keyScaleLevel = 0;
    uint8_t totalLevel = 0;
    uint8_t attackRate = 0, decayRate = 0, sustainLevel = 0, releaseRate = 0;
    uint8_t waveform = 0;
    uint8_t sine = 1;  // 1 for the full sine, the one wave that goes below 0
    // The envelope, in 1/8 dB of attenuation.
    Stage stage = kOff;
    uint8_t rate = 0;
    uint8_t stepPattern = 0, stepShift = 0, stepBoost = 0;  // the rate's steps (updateRate)
    uint16_t stepMask = 0;
    uint8_t keyScale = 0;
    uint8_t key = 0;  // bit 0 keyed by its voice, bit 1 by the rhythm register
    int16_t envelope = 0x1FF;
    int16_t levelBase = 0;  // the total level and key scaling, in the same units
    // The wave.
    uint32_t phase = 0;
    uint32_t increment = 0;
    int16_t out = 0, previous = 0;  // the last two samples, for feedback
  };

  struct Voice {
    uint16_t frequency = 0;  // the 10-bit frequency number
    uint8_t block = 0;
    uint8_t feedback = 0;
    bool additive = false;  // both operators heard, neither modulating the other
    uint8_t keyScale = 0;
  };

  // The chip's own clocks, which run whether anything sounds or not.
  struct Clocks {
    uint16_t timer = 0;  // internal samples, for the envelopes
    uint8_t tremoloPosition = 0, tremolo = 0, tremoloShift = 4;
    uint8_t vibratoPosition = 0, vibratoShift = 1;
    uint32_t noise = 0x306600;
    int32_t resample = 0;    // into the output sample, in 1/1024
    uint64_t writeTime = 0;  // internal samples, for the write queue
  };

  Opl2();

  void reset();
  // A register write on the bus: as on the chip, writes take effect one
  // after another, two internal samples apart. Registers 100h-1FFh (an
  // OPL3's second bank) take their time and change nothing.
  void write(uint16_t reg, uint8_t value);
  // Mono samples at pc::kSampleRate.
  void generate(int16_t* samples, std::size_t count);

  // Every operator keyed off and fully attenuated, no write waiting.
  bool silent() const;
  // `count` samples of a silent chip pass: its clocks and phases move on
  // as if they had been made, its output is taken as 0.
  void passSilent(std::size_t count);

  // Whether the span's work that can goes eight samples at a time, where
  // the machine can (on from the start); the same samples either way.
  void useVectors(bool on);

  const Operator& op(int index) const { return ops_[index]; }
  const Clocks& clocks() const { return clocks_; }

 private:
  struct Write {
    uint64_t time = 0;
    uint16_t reg = 0;  // with kPending while it waits
    uint8_t value = 0;
  };
  static constexpr uint16_t kPending = 0x200;
  static constexpr std::size_t kWriteQueue = 1024;

  void apply(uint16_t reg, uint8_t value);
  void writeOperator(int reg, uint8_t value);
  void writeVoice(int reg, uint8_t value);
  void writeRhythm(uint8_t value);
  void keyOn(int index, uint8_t type);
  void keyOff(int index, uint8_t type);
  void updateRate(int index);
  void updateKeyScale(int voice);

  void updateIncrement(int index);
  void updateVibrato();
  bool advanceClocks(int length, int16_t* tremolo, uint32_t* noise);
  int64_t dueResample(std::size_t outputs) const;
  void applyDueWrites();

  // Making samples a span at a time (opl2_span.h).
  struct Span;
  void makeInternal(int16_t* made, int count);
  int spanLength(int most) const;
  void makeSpan(int16_t* made, int length);
  void envelopeSpan(int index, Span& span);
  void stepEnvelope(Operator& op, int index, uint16_t timer);
  void firstOperatorsSpan(Span& span);
  void secondOperatorSpan(int index, Span& span);
  void waveSpan(int index, const int16_t* modulation, Span& span);
  void drumSpan(int index, Span& span);
  void mixSpan(const Span& span, int16_t* made) const;

  const opl2::Kernels* kernels_ = nullptr;
  std::array<Operator, kOperators> ops_{};
  std::array<Voice, kVoices> voices_{};
  Clocks clocks_{};
  uint8_t rhythm_ = 0;
  uint8_t noteSelect_ = 0;
  int16_t older_ = 0, newer_ = 0;  // the last two internal samples
  std::array<Write, kWriteQueue> writes_{};
  uint32_t nextWrite_ = 0, lastWrite_ = 0;
  uint64_t lastWriteTime_ = 0;
};

}  // namespace sound
