// The kit against an independent player of the same files: Debian's adplay
// writing a WAV file. Their note onsets must agree within one timer tick.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "audio_probe.h"
#include "kits/sound/fm_card.h"
#include "song_writer.h"
#include "support/built_game.h"

namespace {

std::vector<int16_t> adplayRender(const std::string& cmf, const std::string& wav) {
  const std::string command =
      "adplay -O disk -d '" + wav + "' -e nuked -f 48000 --stereo --16bit -o -q '" + cmf + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  auto samples = readWav(wav, 2);
  std::remove(wav.c_str());
  return samples;
}

// Other test runs may share the temporary folder: names carry the process id.
std::string tempPath(const std::string& name) { return testing::TempDir() + std::to_string(getpid()) + "_" + name; }

std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// How much louder each millisecond is than the one before, the loudness
// being the peak of the last 10 ms (a period of the lowest bass note): it
// peaks where notes begin.
std::vector<double> onsetStrength(const std::vector<int16_t>& samples) {
  std::vector<double> peaks(samples.size() / 48);
  for (std::size_t i = 0; i < peaks.size() * 48; ++i)
    peaks[i / 48] = std::max(peaks[i / 48], std::abs(double(samples[i])));
  std::vector<double> rise(peaks.size());
  double before = 0;
  for (std::size_t i = 0; i < peaks.size(); ++i) {
    double loudness = 0;
    for (std::size_t j = i >= 9 ? i - 9 : 0; j <= i; ++j) loudness = std::max(loudness, peaks[j]);
    rise[i] = std::max(0.0, loudness - before);
    before = loudness;
  }
  return rise;
}

// Milliseconds where the strength peaks well above the rest: note onsets.
std::vector<long> strongOnsets(const std::vector<double>& strength) {
  const double top = *std::max_element(strength.begin(), strength.end());
  std::vector<long> found;
  for (std::size_t i = 0; i < strength.size(); ++i) {
    if (strength[i] < top * 0.3) continue;
    bool highest = true;
    for (std::size_t j = i >= 5 ? i - 5 : 0; j < std::min(strength.size(), i + 6); ++j)
      highest = highest && (strength[j] < strength[i] || (strength[j] == strength[i] && j >= i));
    if (highest) found.push_back(long(i));
  }
  return found;
}

TEST(AgainstAdplay, NoteOnsetsAgreeWithinOneTick) {
  TestSong song;
  song.ticksPerSecond = 140;  // not a multiple of the 96 timer ticks
  song.noteOffAsNoteOn = true;
  const uint32_t starts[] = {0, 37, 61, 100, 131, 190, 215, 290};
  const uint8_t keys[] = {60, 64, 67, 72, 71, 67, 64, 60};
  for (int i = 0; i < 8; ++i) song.notes.push_back({starts[i], 20, keys[i]});
  const auto image = writeSong(song);

  const std::string cmf = tempPath("lq_compare.cmf"), wav = tempPath("lq_compare.wav");
  std::ofstream(cmf, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), image.size());
  const auto theirs = onsets(adplayRender(cmf, wav));

  sound::FmCard card;
  ASSERT_TRUE(card.song().start(image.data(), image.size()));
  const auto ours = onsets(playTicks(card, 96 * 3));

  ASSERT_EQ(theirs.size(), 8u);
  ASSERT_EQ(ours.size(), 8u);
  long worst = 0;
  for (int i = 0; i < 8; ++i) {
    const long difference = long(ours[i]) - long(theirs[i]);
    if (std::labs(difference) > std::labs(worst)) worst = difference;
  }
  std::printf("largest onset difference, kit minus adplay: %ld samples (%.2f ms)\n", worst, worst / 48.0);
  RecordProperty("largestOnsetDifferenceSamples", std::to_string(worst));
  EXPECT_LT(std::labs(worst), long(kSamplesPerTick));
  std::remove(cmf.c_str());
}

// The episodes' own songs overlap their notes, so their timing is compared
// by where the two renderings grow suddenly louder.
TEST(AgainstAdplay, TheEpisodeSongsKeepTheSameTime) {
  for (const char* name : {"lq3/lq3.4", "lq2/lq2.4"}) {
    const std::string path = (lqtest::buildDir() / "data" / name).string();
    const auto image = readFile(path);
    ASSERT_FALSE(image.empty()) << path;
    const auto theirs = onsetStrength(adplayRender(path, tempPath("lq_song.wav")));

    sound::FmCard card;
    ASSERT_TRUE(card.song().start(image.data(), image.size())) << name;
    const auto ours = onsetStrength(playTicks(card, int(theirs.size() * 96 / 1000)));

    // Each of our onsets against the nearest of theirs.
    const auto mine = strongOnsets(ours), other = strongOnsets(theirs);
    ASSERT_GT(mine.size(), 10u) << name;
    long worst = 0;
    std::size_t unpaired = 0;
    for (long at : mine) {
      long nearest = 1000;
      for (long their : other)
        if (std::labs(at - their) < std::labs(nearest)) nearest = at - their;
      if (std::labs(nearest) > 30) {
        ++unpaired;
      } else if (std::labs(nearest) > std::labs(worst)) {
        worst = nearest;
      }
    }
    std::printf("%s: %zu onsets, largest difference from adplay %ld ms, %zu without a partner\n", name, mine.size(),
                worst, unpaired);
    EXPECT_LT(std::labs(worst), 11) << name << ": within one tick (10.4 ms)";
    EXPECT_LE(unpaired * 10, mine.size()) << name;
  }
}

}  // namespace
