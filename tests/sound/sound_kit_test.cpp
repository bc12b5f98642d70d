// The sound operations as the game calls them: songs read through DOS, the
// FM card heard through the PC's one audio stream.
#include "kits/sound/sound_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio_probe.h"
#include "listening_host.h"
#include "platform/audio.h"
#include "platform/dos.h"
#include "platform/inspect.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "song_writer.h"
#include "sound_machine.h"
#include "support/built_game.h"

namespace {

constexpr uint64_t kClocksPerTick = 12428;  // the game's timer divisor

std::string bytes(const std::vector<uint8_t>& image) { return std::string(image.begin(), image.end()); }

TestSong melody() {
  TestSong song;
  const uint8_t keys[] = {72, 76, 79, 84};
  for (uint32_t i = 0; i < 4; ++i) song.notes.push_back({i * 30, 24, keys[i]});
  song.end = 120;
  return song;
}

class SoundKit : public SoundMachine {
 protected:
  void SetUp() override {
    SoundMachine::SetUp();
    installSoundKit();
  }
  void TearDown() override {
    removeSoundKit();
    SoundMachine::TearDown();
  }

  // The machine's order: the samples up to each timer interrupt, then the interrupt.
  void runTicks(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      ++tick_;
      pc::renderAudioUntil(host_.time + tick_ * kClocksPerTick);
      soundTick();
    }
  }

  uint64_t tick_ = 0;
};

TEST_F(SoundKit, LoadSongGivesTheWholeFileInABlockForFree) {
  const auto image = writeSong(melody());
  writeFile("lq3.4", bytes(image));
  void* loaded = loadSong("LQ3.4");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(std::memcmp(loaded, image.data(), image.size()), 0);
  std::free(loaded);
}

TEST_F(SoundKit, LoadSongGivesNothingForFilesItCannotPlay) {
  auto badOffset = writeSong(melody());
  putWord(badOffset, songfield::kMusicOffset, 0x7FFF);
  const std::string good = bytes(writeSong(melody()));
  const struct {
    const char* what;
    std::string content;  // empty: no file
  } cases[] = {
      {"missing", ""},
      {"not a song", "MZ this is a program"},
      {"truncated", good.substr(0, good.size() - 6)},
      {"bad music offset", bytes(badOffset)},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(root_ + "/song.cmf");
    if (!c.content.empty()) writeFile("song.cmf", c.content);
    EXPECT_EQ(loadSong("song.cmf"), nullptr) << c.what;
  }
}

TEST_F(SoundKit, StartGivesZeroWithoutAMusicCard) {
  pc::setMusicCardPresent(false);
  EXPECT_EQ(detectMusic(), 0);
  EXPECT_EQ(startSoundKit(), 0);
  pc::setMusicCardPresent(true);
  EXPECT_NE(detectMusic(), 0);
  EXPECT_NE(startSoundKit(), 0);
}

TEST_F(SoundKit, ASongIsHeardInTheMachinesAudioAndStopsAndResumes) {
  ASSERT_NE(startSoundKit(), 0);
  useExternalClock();
  writeFile("lq3.4", bytes(writeSong(melody())));
  void* image = loadSong("lq3.4");
  ASSERT_EQ(setSong(image), 1);
  std::free(image);  // the kit keeps no hold on it
  EXPECT_NE(pc::inspectJson().find("\"songName\": \"lq3.4\""), std::string::npos);
  EXPECT_NE(pc::inspectJson().find("\"songPlaying\": 1"), std::string::npos);

  runTicks(34);  // into the second note
  stopSong();
  EXPECT_NE(pc::inspectJson().find("\"songPlaying\": 0"), std::string::npos);
  const std::size_t stoppedAt = host_.heard.size();
  runTicks(50);
  EXPECT_LT(peak(host_.heard, stoppedAt + kSamplesPerTick, host_.heard.size()), 20) << "silent within a tick";
  resumeSong();
  runTicks(40);

  const auto starts = onsets(host_.heard, 300);
  ASSERT_EQ(starts.size(), 4u);
  const uint8_t keys[] = {72, 76, 79, 84};  // the third note follows the second: no new start
  // The second note is cut by the stop: its pitch is what sounded before it.
  for (int i = 0; i < 4; ++i) {
    const std::size_t length = i == 1 ? stoppedAt - starts[i] - 480 : 4800;
    EXPECT_NEAR(frequency(host_.heard, starts[i] + 480, length), keyFrequency(keys[i]), keyFrequency(keys[i]) * 0.01);
  }
  EXPECT_NEAR(double(starts[2] - stoppedAt), (50 + 14) * double(kSamplesPerTick), kSamplesPerTick);
}

double rms(const std::vector<int16_t>& samples, std::size_t from) {
  double sum = 0;
  for (std::size_t i = from; i < samples.size(); ++i) sum += double(samples[i]) * samples[i];
  return std::sqrt(sum / double(samples.size() - from));
}

// An episode's song at full volume under a held speaker note: the note is
// heard over the music, within 10 dB of it (a held square wave is far
// denser than the tune; footsteps come out level with it), and the mix
// never reaches the ends of its range.
TEST_F(SoundKit, TheSpeakerIsHeardOverTheMusicAndNothingClips) {
  std::ifstream song(lqtest::builtData("lq3") / "lq3.4", std::ios::binary);
  writeFile("lq3.4", std::string(std::istreambuf_iterator<char>(song), {}));
  ASSERT_NE(startSoundKit(), 0);
  useExternalClock();
  for (SoundChannel channel : {SoundChannel::master, SoundChannel::fm, SoundChannel::digitised})
    setVolume(channel, 15, 15);
  void* image = loadSong("lq3.4");
  ASSERT_EQ(setSong(image), 1);
  std::free(image);
  runTicks(96 * 4);
  const double music = rms(host_.heard, 0);

  pc::outp(0x43, 0xB6);  // speaker: the success effect's 2386, about 500 Hz
  pc::outp(0x42, 2386 & 0xFF);
  pc::outp(0x42, 2386 >> 8);
  pc::outp(0x61, pc::inp(0x61) | 3);
  const std::size_t both = host_.heard.size();
  runTicks(96 * 4);
  stopSong();
  const std::size_t alone = host_.heard.size();
  runTicks(96);
  const double speaker = rms(host_.heard, alone + kSamplesPerTick);

  EXPECT_GT(music, 1000) << "the music is there";
  EXPECT_GT(speaker, music);
  EXPECT_LT(speaker, std::pow(10.0, 10.0 / 20) * music);
  EXPECT_LT(peak(host_.heard, both, alone - both), 32767);
}

TEST_F(SoundKit, SetSongTakesOnlyAnImageItLoaded) {
  ASSERT_NE(startSoundKit(), 0);
  const auto image = writeSong(melody());
  EXPECT_EQ(setSong(image.data()), 0);
  EXPECT_EQ(setSong(nullptr), 0);
}

TEST_F(SoundKit, TicksAndStopsWithoutASongAreHarmless) {
  ASSERT_NE(startSoundKit(), 0);
  useExternalClock();
  stopSong();
  resumeSong();
  runTicks(10);
  EXPECT_EQ(peak(host_.heard, 0, host_.heard.size()), 0);
}

}  // namespace
