// A level's song: each group of three levels has its own, started when the
// group changes, and stopped at once unless all sound is on.
#include "kits/sound/sound_kit.h"
#include "level_fixture.h"
#include "levels/level_loader.h"
#include "music/music.h"
#include "platform/audio.h"
#include "platform/inspect.h"
#include "platform/machine.h"
#include "play/game_loop.h"
#include "records/game_settings.h"
#include "records/level_state.h"
#include "shell/entry.h"
#include "song_writer.h"

namespace {

class LevelSongTest : public LevelTest {
 protected:
  // The music card has to be present before soundInit, whose result decides whether songs are
  // played at all. The song and level files are written after the base class has set up its own
  // surroundings.
  void SetUp() override {
    LevelTest::SetUp();
    pc::setMusicCardPresent(true);
    GameSettings.musicAvailable = soundInit();
    GameSettings.soundMode = 2;
    TestSong song;
    song.notes = {{0, 20, 60}};
    for (const char* name : {"lq3.4", "lq3.5", "lq3.6"}) writeFile(name, writeSong(song));
    for (int level = 1; level < 5; ++level) writeLevel(level, smallLevel());
    inspectProgram();
  }
  void TearDown() override {
    soundShutdown();
    LevelTest::TearDown();
  }
  // Cuts one value out of the JSON text as it stands, up to the next comma or line end. The 4
  // added to the name's length covers two quotes, the colon and the blank. Text values keep their
  // quotes, so the tests compare with quoted names; an unknown name gives an empty string.
  static std::string inspected(const std::string& name) {
    const std::string json = pc::inspectJson();
    const std::size_t at = json.find("\"" + name + "\": ");
    if (at == std::string::npos) return "";
    const std::size_t start = at + name.size() + 4;
    return json.substr(start, json.find_first_of(",\n", start) - start);
  }
  void play(int level) {
    levelIndex = static_cast<int16_t>(level);
    loadLevel();
  }
};

TEST_F(LevelSongTest, EachGroupOfThreeLevelsHasItsSong) {
  ASSERT_EQ(GameSettings.musicAvailable, 1);
  struct Step {
    int level;
    int group;
    const char* song;
  };
  // The expected group is the remainder of the level by 3, and the song's number is 4 plus the
  // group: level 3 gives group 0 and lq3.4, level 4 gives group 1 and lq3.5.
  for (const Step& step :
       {Step{1, 1, "\"lq3.5\""}, Step{2, 2, "\"lq3.6\""}, Step{3, 0, "\"lq3.4\""}, Step{4, 1, "\"lq3.5\""}}) {
    play(step.level);
    EXPECT_EQ(musicGroup, step.group) << step.level;
    EXPECT_EQ(inspected("songName"), step.song) << step.level;
    EXPECT_EQ(inspected("songPlaying"), "1") << step.level;
  }
}

TEST_F(LevelSongTest, ALevelNumberOutsideTheEpisodeStillPicksOneOfTheSongs) {
  // In C++ -4 % 3 is -1, so a group taken straight from a negative number would fall outside 0 to
  // 2.
  for (int level : {-4, -1, 20, 32767}) {
    play(level);
    EXPECT_EQ(levelIndex, 0) << level;
    EXPECT_GE(musicGroup, 0) << level;
    EXPECT_LE(musicGroup, 2) << level;
    const std::string song = inspected("songName");
    EXPECT_TRUE(song == "\"lq3.4\"" || song == "\"lq3.5\"" || song == "\"lq3.6\"") << level << ": " << song;
    // Each turn ends on level 0, so the mark of the loaded level is cleared before the next number
    // is tried.
    loadedLevel = -1;
  }
}

TEST_F(LevelSongTest, WithoutAllSoundTheNewSongWaitsStopped) {
  GameSettings.soundMode = 1;
  play(2);
  EXPECT_EQ(inspected("songName"), "\"lq3.6\"");
  EXPECT_EQ(inspected("songPlaying"), "0");
}

TEST_F(LevelSongTest, ASongThatCannotPlayTurnsMusicOffAndPlayGoesOn) {
  // Level 1 belongs to group 1, whose song is the one spoilt here.
  writeText("lq3.5", "not a song");
  play(1);
  EXPECT_EQ(GameSettings.musicAvailable, 0);
  EXPECT_EQ(loadedLevel, 1);
  // Level 2 would select group 2 if music were still on.
  play(2);
  EXPECT_EQ(musicGroup, 1) << "no song is started without music";
}

}  // namespace
