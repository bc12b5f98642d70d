// Plays seconds of a song on the FM card as the machine does (a tick's
// samples, then the tick) and prints a checksum of what the chip made: a
// small program to run under a profiler or callgrind, and to tell at a
// glance whether two builds make the same samples.
//   song_seconds SONG_FILE SECONDS
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "kits/sound/fm_card.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: song_seconds SONG_FILE SECONDS\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  const std::vector<uint8_t> song((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  sound::FmCard card;
  card.song().setRepeat(true);
  if (!card.song().start(song.data(), song.size())) {
    std::fprintf(stderr, "song_seconds: cannot play %s\n", argv[1]);
    return 1;
  }
  constexpr std::size_t kSamplesPerTick = 48000 / 96;
  const long ticks = std::lround(std::atof(argv[2]) * 96);
  int16_t samples[kSamplesPerTick];
  uint64_t hash = 1469598103934665603ull;  // FNV-1a, a sample at a time
  for (long tick = 0; tick < ticks; ++tick) {
    card.render(samples, kSamplesPerTick);
    card.song().tick();
    for (int16_t s : samples) hash = (hash ^ static_cast<uint16_t>(s)) * 1099511628211ull;
  }
  std::printf("%ld samples, checksum %016llx\n", ticks * static_cast<long>(kSamplesPerTick),
              static_cast<unsigned long long>(hash));
  return 0;
}
