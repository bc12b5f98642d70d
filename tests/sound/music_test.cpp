// The game's songs: the sound kit started with the timer, a song per call,
// and music off for good after a song that cannot be played.
#include "music/music.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "kits/sound/sound_kit.h"
#include "listening_host.h"
#include "platform/audio.h"
#include "platform/dos.h"
#include "platform/inspect.h"
#include "platform/machine.h"
#include "records/game_settings.h"
#include "song_writer.h"
#include "sound_machine.h"

namespace {

// A string lets the tests cut and patch the song image before writing it out.
std::string bytes(const std::vector<uint8_t>& image) { return std::string(image.begin(), image.end()); }

std::string aSong() {
  TestSong song;
  song.notes = {{0, 20, 60}, {30, 20, 67}};
  return bytes(writeSong(song));
}

// Every test gets a playable lq3.4 in the machine's folder. The kit is shut down before the
// machine beneath it is torn down, even when a test has already shut it down itself.
class Music : public SoundMachine {
 protected:
  void SetUp() override {
    SoundMachine::SetUp();
    writeFile("lq3.4", aSong());
  }
  void TearDown() override {
    soundShutdown();
    SoundMachine::TearDown();
  }
  // Searches the inspection text literally, so the key's spelling and the space after the colon
  // must match what inspectJson() writes.
  bool songPlaying() const { return pc::inspectJson().find("\"songPlaying\": 1") != std::string::npos; }
};

// The card is taken away only after the first call, so the same machine shows both answers.
TEST_F(Music, SoundInitGivesOneOnlyWithAMusicCard) {
  EXPECT_EQ(soundInit(), 1);
  pc::setMusicCardPresent(false);
  EXPECT_EQ(soundInit(), 0);
}

TEST_F(Music, PlayMusicStartsTheSongAndLoopsIt) {
  GameSettings.musicAvailable = soundInit();
  ASSERT_EQ(playMusic("LQ3.4"), 1);
  EXPECT_TRUE(songPlaying());
  // Three seconds of ticks run well past the song's end, so it can still be playing only if it
  // repeats.
  for (int tick = 0; tick < 96 * 3; ++tick) soundTick();  // the song is half a second long
  EXPECT_TRUE(songPlaying());
  EXPECT_EQ(playMusic("lq3.4"), 1) << "the next song replaces it";
  EXPECT_EQ(GameSettings.musicAvailable, 1);
}

// The file is there and playable, so the 0 comes from the setting alone.
TEST_F(Music, WithoutMusicNoSongIsLoaded) {
  GameSettings.musicAvailable = 0;
  EXPECT_EQ(playMusic("lq3.4"), 0);
  EXPECT_FALSE(songPlaying());
}

TEST_F(Music, ASongThatCannotBePlayedTurnsMusicOffForTheRestOfTheRun) {
  std::string badOffsets = aSong();
  // Sets the high byte of the little-endian instrument offset, pointing it at 7F00h or beyond, far
  // past the end of this two-note song.
  badOffsets[songfield::kInstrumentOffset + 1] = 0x7F;
  const std::string good = aSong();
  const struct {
    const char* what;
    std::string content;  // empty: no file
  } cases[] = {
      {"missing", ""},
      {"not beginning with CT", "MThd\x00\x00\x00\x06"},
      {"CT but no song", "CT and then some text"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"bad offsets", badOffsets},
  };
  for (const auto& c : cases) {
    // The case before left music off; initialising again puts the setting back to 1, so each case
    // starts from working music.
    GameSettings.musicAvailable = soundInit();
    ASSERT_EQ(GameSettings.musicAvailable, 1);
    // Clears the previous case's file, which the "missing" case relies on; removing a file that is
    // not there is no error.
    std::filesystem::remove(root_ + "/lq3.5");
    if (!c.content.empty()) writeFile("lq3.5", c.content);
    EXPECT_EQ(playMusic("lq3.5"), 0) << c.what;
    EXPECT_EQ(GameSettings.musicAvailable, 0) << c.what;
    // This song plays in the other tests, so its refusal here shows that the setting, not the
    // file, stops it.
    EXPECT_EQ(playMusic("lq3.4"), 0) << c.what << ": music stays off";
    EXPECT_EQ(GameSettings.musicAvailable, 0) << c.what;
    EXPECT_FALSE(songPlaying()) << c.what;
  }
}

TEST_F(Music, ShutdownSilencesTheSongAndRemovesTheKit) {
  GameSettings.musicAvailable = soundInit();
  ASSERT_EQ(playMusic("lq3.4"), 1);
  soundShutdown();
  EXPECT_FALSE(songPlaying());
  soundTick();  // a late tick finds no kit
}

}  // namespace
