#pragma once
// The FM card as the PC's audio stream sees it: the chip, the song playing
// on it, and the card's volume.
#include <cstddef>
#include <cstdint>

#include "kits/sound/fm_chip.h"
#include "kits/sound/song_player.h"
#include "kits/sound/sound_kit.h"
#include "platform/audio.h"

namespace sound {

class FmCard : public pc::AudioSource {
 public:
  FmCard() : song_(chip_) {}

  // The samples of the register writes made so far.
  void render(int16_t* samples, std::size_t count) override;
  void pass(std::size_t count) override { chip_.pass(count); }

  // The mono stream takes the mean of left and right.
  void setVolume(SoundChannel channel, int left, int right);

  SongPlayer& song() { return song_; }
  FmChip& chip() { return chip_; }

 private:
  int gain() const { return master_ * fm_; }  // of 30 x 30

  FmChip chip_;
  SongPlayer song_;
  int master_ = 30, fm_ = 30, digitised_ = 30;
};

}  // namespace sound
