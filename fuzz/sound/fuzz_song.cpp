// A song image as loadSong would hand it on: the kit's checks first, and
// what passes them is played for a while, so the player only ever meets
// images that cannot lead it out of bounds.
#include <cstddef>
#include <cstdint>

#include "kits/sound/fm_card.h"
#include "kits/sound/song_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  sound::SongLayout layout;
  if (!sound::checkSong(data, size, layout)) return 0;
  static sound::FmCard card;
  card.song().setRepeat(true);
  if (!card.song().start(data, size)) __builtin_trap();  // checked songs always load
  int16_t samples[64];
  for (int tick = 0; tick < 200; ++tick) {
    card.song().tick();
    if (tick % 50 == 0) card.render(samples, 64);
  }
  card.song().stop();
  card.song().resume();
  card.song().tick();
  return 0;
}
