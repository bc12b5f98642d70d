#pragma once
// The FM card: our OPL2 (opl2.h). The song player writes its registers; the
// audio stream reads its samples. It remembers what the player wrote, so
// that a stopped song can be made silent at once and given its voices back
// when it resumes. While a stopped song's voices have died away the chip's
// samples are not worked out: its clocks move on and it gives silence.
#include <adplug/opl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kits/sound/opl2.h"

namespace sound {

// A register write as the chip took it, after `sample` samples of its
// output; a `reg` of kChipReset is the chip reset there.
struct FmWrite {
  static constexpr int kChipReset = -1;
  uint64_t sample = 0;
  int reg = 0;
  int value = 0;
};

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
  void update(short* samples, int count) override { render(samples, static_cast<std::size_t>(count)); }
  // Nobody hears the next `count` samples. Nothing the program reads comes
  // from the chip (it has no status port here, and the song moves with the
  // timer ticks), so the chip is not run; its voices simply sound on from
  // where they were should anyone listen later.
  void pass(std::size_t) {}

  // Whether a stopped song's silence may skip the chip's work (on unless a
  // comparison wants the chip run throughout).
  void allowIdle(bool allowed) { idleAllowed_ = allowed; }
  bool idle() const { return idleAllowed_ && stopped_ && opl_.silent(); }
  const Opl2& opl() const { return opl_; }

  // Every write and reset from now on is added to `writes` (nullptr: none),
  // so that the same stream can be played on another chip.
  void recordWrites(std::vector<FmWrite>* writes) { record_ = writes; }

 private:
  void emit(int reg, int val);

  Opl2 opl_;
  bool stopped_ = false;
  bool idleAllowed_ = true;
  std::array<uint8_t, 256> registers_{};
  uint64_t rendered_ = 0;
  std::vector<FmWrite>* record_ = nullptr;
};

}  // namespace sound
