#pragma once
// The FM card: an emulated OPL chip kept in its OPL2-compatible mode. The
// song player writes its registers; the audio stream reads its samples.
// It remembers what the player wrote, so that a stopped song can be made
// silent at once and given its voices back when it resumes. While a stopped
// song's voices have died away the emulator is not run (fm_idle.h).
#include <adplug/opl.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "kits/sound/fm_idle.h"

namespace sound {

class FmChip : public Copl {
 public:
  FmChip();

  void write(int reg, int val) override;
  void init() override;
  void setchip(int) override {}  // one OPL2: the second register bank stays untouched

  // Every voice keyed off and fully attenuated, now.
  void silence();
  // The levels and envelopes the player set, back; no voice is keyed on.
  void restore();

  // Mono samples at pc::kSampleRate.
  void render(int16_t* samples, std::size_t count);
  // Nobody hears the next `count` samples. Nothing the program reads comes
  // from the chip (it has no status port here, and the song moves with the
  // timer ticks), so the emulator is not run; its voices simply sound on
  // from where they were should anyone listen later.
  void pass(std::size_t) {}

  // Whether a stopped song's silence may skip the emulator (on unless a
  // comparison wants the chip run throughout).
  void allowIdle(bool allowed) { idleAllowed_ = allowed; }
  bool idle() const { return idleAllowed_ && stopped_ && chipSilent(opl_); }
  const opl3_chip& emulator() const { return opl_; }

 private:
  void emit(int reg, int val) { OPL3_WriteRegBuffered(&opl_, static_cast<Bit16u>(reg), static_cast<Bit8u>(val)); }

  opl3_chip opl_{};
  bool stopped_ = false;
  bool idleAllowed_ = true;
  std::array<uint8_t, 256> registers_{};
};

}  // namespace sound
