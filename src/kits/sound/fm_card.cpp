/*
 * Has the chip fill the buffer at full level, then scales it in place by the gain that setVolume's
 * levels give.
 */
#include "kits/sound/fm_card.h"

#include <algorithm>

namespace sound {

void FmCard::render(int16_t* samples, std::size_t count) {
  chip_.render(samples, count);
  const int gain = this->gain();
  if (gain == 30 * 30) return;
  for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<int16_t>(samples[i] * gain / (30 * 30));
}

void FmCard::setVolume(SoundChannel channel, int left, int right) {
  // Left 15 and right 5 give 20; with fm_ at 30 the gain is 600 of 900, so a sample of 900 becomes
  // 600.
  const int level = std::clamp(left, 0, 15) + std::clamp(right, 0, 15);
  switch (channel) {
    case SoundChannel::master:
      master_ = level;
      break;
    case SoundChannel::fm:
      fm_ = level;
      break;
    case SoundChannel::digitised:
      digitised_ = level;
      break;  // no digitised sound plays
  }
}

}  // namespace sound
