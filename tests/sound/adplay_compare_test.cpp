// The kit against an independent player of the same files: Debian's adplay
// writing a WAV file. Their note onsets must agree within one timer tick.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "audio_probe.h"
#include "kits/sound/fm_card.h"
#include "song_writer.h"

namespace {

// The left channel of a 16-bit stereo WAV file.
std::vector<int16_t> readWavLeft(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<int16_t> left;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const uint32_t size = bytes[at + 4] | bytes[at + 5] << 8 | bytes[at + 6] << 16 | uint32_t(bytes[at + 7]) << 24;
    if (std::string(bytes.begin() + at, bytes.begin() + at + 4) == "data") {
      for (std::size_t i = at + 8; i + 4 <= std::min<std::size_t>(bytes.size(), at + 8 + size); i += 4)
        left.push_back(static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8));
      break;
    }
    at += 8 + size;
  }
  return left;
}

TEST(AgainstAdplay, NoteOnsetsAgreeWithinOneTick) {
  TestSong song;
  song.ticksPerSecond = 140;  // not a multiple of the 96 timer ticks
  song.noteOffAsNoteOn = true;
  const uint32_t starts[] = {0, 37, 61, 100, 131, 190, 215, 290};
  const uint8_t keys[] = {60, 64, 67, 72, 71, 67, 64, 60};
  for (int i = 0; i < 8; ++i) song.notes.push_back({starts[i], 20, keys[i]});
  const auto image = writeSong(song);

  const std::string dir = testing::TempDir();
  const std::string cmf = dir + "lq_compare.cmf", wav = dir + "lq_compare.wav";
  std::ofstream(cmf, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), image.size());
  const std::string command =
      "adplay -O disk -d '" + wav + "' -e nuked -f 48000 --stereo --16bit -o -q '" + cmf + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const auto theirs = onsets(readWavLeft(wav));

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
  std::remove(wav.c_str());
}

}  // namespace
