/*
 * Turns a song into mono 16-bit samples through an emulator chosen by name. renderSong makes the
 * chip, resets it, loads the song from memory and then alternates two steps: the player's update
 * sends the chip its next events, and the chip's update makes the samples that last until the
 * player is due again. The player works through a plain pointer to the chip, which is declared
 * first and so outlives it.
 */
#include "opl_render.h"

#include <adplug/cmf.h>
#include <adplug/emuopl.h>
#include <adplug/kemuopl.h>
#include <adplug/nemuopl.h>
#include <adplug/temuopl.h>
#include <adplug/wemuopl.h>

#include <algorithm>

#include "kits/sound/fm_chip.h"
#include "kits/sound/song_image.h"

namespace {

constexpr int kRate = 48000;

// The OPL3 emulator writes both sides; an OPL2 sounds the same on each.
class MonoOfStereo : public Copl {
 public:
  // Clearing register 0x105 turns the OPL3 extensions off. init() writes it again after the reset,
  // so the mode doesn't depend on what a reset leaves there.
  explicit MonoOfStereo(int rate) : chip_(rate) { chip_.write(0x105, 0); }
  void write(int reg, int val) override { chip_.write(reg, val); }
  void init() override {
    chip_.init();
    chip_.write(0x105, 0);
  }
  void update(short* buf, int samples) override {
    stereo_.resize(2 * static_cast<std::size_t>(samples));
    chip_.update(stereo_.data(), samples);
    // Samples come interleaved, left then right, so frame i has its left sample at 2 * i.
    for (int i = 0; i < samples; ++i) buf[i] = stereo_[2 * static_cast<std::size_t>(i)];
  }

 private:
  CNemuopl chip_;
  std::vector<short> stereo_;
};

}  // namespace

const std::vector<OplEmulator>& oplEmulators() {
  static const std::vector<OplEmulator> all = {
      {"CNemuopl", "Nuked OPL3, kept in its OPL2 mode (the reference)"},
      {"CEmuopl", "the library's emulated OPL over Tatsuyuki Satoh's fmopl"},
      {"CTemuopl", "Tatsuyuki Satoh's OPL2 emulator"},
      {"CKemuopl", "Ken Silverman's OPL2 emulator"},
      {"CWemuopl", "Woody's OPL emulator"},
  };
  return all;
}

const OplEmulator& kitsEmulator() {
  static const OplEmulator ours = {"FmChip", "our OPL2, the same samples as Nuked's in its OPL2 mode (the kit's)"};
  return ours;
}

// Gives null for an unknown name, and for FmChip at a rate other than 48000. The flags true, false
// ask the library's emulators for 16-bit mono, one short per sample as renderSong's buffer
// expects.
std::unique_ptr<Copl> makeOplEmulator(const std::string& name, int rate) {
  if (name == "FmChip") return rate == kRate ? std::make_unique<sound::FmChip>() : nullptr;
  if (name == "CNemuopl") return std::make_unique<MonoOfStereo>(rate);
  if (name == "CEmuopl") return std::make_unique<CEmuopl>(rate, true, false);
  if (name == "CTemuopl") return std::make_unique<CTemuopl>(rate, true, false);
  if (name == "CKemuopl") return std::make_unique<CKemuopl>(rate, true, false);
  if (name == "CWemuopl") return std::make_unique<CWemuopl>(rate, true, false);
  return nullptr;
}

std::vector<int16_t> renderSong(const std::string& emulator, const std::vector<uint8_t>& song, double seconds) {
  std::unique_ptr<Copl> opl = makeOplEmulator(emulator, kRate);
  std::vector<int16_t> out;
  if (!opl) return out;
  opl->init();
  CcmfPlayer player(opl.get());
  if (!player.load("song.cmf", sound::SongImageProvider(song.data(), song.size()))) return out;
  player.rewind(0);
  const auto total = static_cast<std::size_t>(seconds * kRate);
  out.resize(total);
  std::size_t made = 0;
  double owed = 0;  // samples due before the player's next event
  while (made < total) {
    if (!player.update()) player.rewind(0);
    // The fraction is carried over so that rounding doesn't add up: at 700 updates a second each
    // step owes 68.57 samples, so the first makes 68 and the second, owing 69.14, makes 69.
    owed += kRate / player.getrefresh();
    const auto count = std::min(total - made, static_cast<std::size_t>(owed));
    if (count > 0) opl->update(out.data() + made, static_cast<int>(count));
    made += count;
    owed -= static_cast<double>(count);
  }
  return out;
}
