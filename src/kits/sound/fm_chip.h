#pragma once
// The FM card: an emulated OPL chip kept in its OPL2-compatible mode. The
// song player writes its registers; the audio stream reads its samples.
// It remembers what the player wrote, so that a stopped song can be made
// silent at once and given its voices back when it resumes.
#include <adplug/nemuopl.h>

#include <array>
#include <cstddef>
#include <cstdint>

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

 private:
  void emit(int reg, int val) { opl_.write(reg, val); }

  CNemuopl opl_;
  std::array<uint8_t, 256> registers_{};
};

}  // namespace sound
