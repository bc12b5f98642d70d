// The sound menu: its cursor, the mode it leaves, and what the mode does to
// the speaker effect and the song.
#include <fstream>
#include <string>
#include <vector>

#include "devices/speaker.h"
#include "kits/graphics/graphics.h"
#include "music/music.h"
#include "platform/audio.h"
#include "platform/inspect.h"
#include "play/game_loop.h"
#include "records/action_flags.h"
#include "records/game_settings.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "sequences_fixture.h"
#include "song_writer.h"
#include "world/overlays.h"

namespace {

constexpr int kPanelColour = 7;

class SoundMenuTest : public SequenceTest {
 protected:
  void SetUp() override {
    SequenceTest::SetUp();
    // The panel is 128 by 80 pixels of one colour on a page of colour 1, so its edges can be
    // checked by single pixels.
    gfx::createBuffer(residentBuffers.soundPanel, 128, 80);
    gfx::clearBuffer(residentBuffers.soundPanel, kPanelColour);
    gfx::clearPage(1, 0);
    drawnPage = 0;
  }
  void TearDown() override {
    if (musicStarted) soundShutdown();
    SequenceTest::TearDown();
  }
  // The song of the first levels, playing.
  void startMusic() {
    useTestDirectory();
    pc::setMusicCardPresent(true);
    TestSong song;
    song.notes = {{0, 20, 60}, {30, 20, 67}};
    const std::vector<uint8_t> image = writeSong(song);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before playMusic opens it.
    std::ofstream(directory + "/lq3.4", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    GameSettings.musicAvailable = soundInit();
    // Set before the assertion, so that TearDown still shuts the sound down when the song fails to
    // play.
    musicStarted = true;
    ASSERT_EQ(playMusic("lq3.4"), 1);
  }
  // Looks for the exact text, space included, so a change in the layout of the dump would read as
  // no song playing.
  bool songPlaying() const { return pc::inspectJson().find("\"songPlaying\": 1") != std::string::npos; }
  // The line whose cursor cell shows the "*" in the menu's colour.
  int cursorLine() const {
    // The three cells are 8 by 8 pixels at x 104, with their tops at y 82, 94 and 106. The result
    // is -1 when none holds the cursor.
    int line = -1;
    for (int n = 0; n < 3; ++n)
      if (anyPixel(0, 104, 82 + 12 * n, 111, 89 + 12 * n, 4)) {
        EXPECT_EQ(line, -1) << "one cursor only";
        line = n;
      }
    return line;
  }

  bool musicStarted = false;
};

struct MenuCase {
  const char* name;
  int16_t mode;  // before
  bool music;
  std::vector<std::string> keys;
  int16_t newMode;
  int line;  // where the cursor is left
};

TEST_F(SoundMenuTest, KeysChooseTheMode) {
  const std::vector<MenuCase> cases = {
      {"Down, Down, Enter from All Sound", 2, true, {"Down", "Down", "Return"}, 0, 2},
      {"Esc after moving keeps the mode", 2, true, {"Down", "Escape"}, 2, 0},
      {"Esc from Music off", 1, true, {"Up", "Escape"}, 1, 1},
      {"Esc from All off", 0, true, {"Up", "Up", "Escape"}, 0, 2},
      {"1 without music is effects only", 1, false, {"1"}, 1, 0},
      {"Enter without music stays effects only", 1, false, {"Return"}, 1, 0},
      {"2 turns the music off", 2, true, {"2"}, 1, 1},
      {"3 is all off", 2, true, {"3"}, 0, 2},
      {"1 from All off", 0, true, {"1"}, 2, 0},
      {"Up stops at the first line", 1, true, {"Up", "Up", "Up", "Return"}, 2, 0},
      {"Down stops at the last line", 1, true, {"Down", "Down", "Down", "Return"}, 0, 2},
      {"other keys do nothing", 2, true, {"A", "Left", "Space", "4", "Return"}, 2, 0},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameSettings.musicAvailable = c.music ? 1 : 0;
    GameSettings.soundMode = c.mode;
    ActionFlags.sound = 1;
    type(c.keys);
    soundMenu();
    EXPECT_EQ(GameSettings.soundMode, c.newMode);
    EXPECT_EQ(cursorLine(), c.line);
    EXPECT_EQ(ActionFlags.sound, 0);
    EXPECT_EQ(ActionFlags.escape, 0);
    // The panel covers (96,56) to (223,135), since 96 + 128 - 1 is 223 and 56 + 80 - 1 is 135. One
    // pixel further out the page keeps its colour 1.
    EXPECT_EQ(pixel(0, 96, 56), kPanelColour);
    EXPECT_EQ(pixel(0, 223, 135), kPanelColour);
    EXPECT_EQ(pixel(0, 95, 56), 1);
    EXPECT_EQ(pixel(0, 224, 135), 1);
    keepScreen(std::to_string(&c - cases.data()));
    settle();
  }
}

// The cases build on each other and must keep their order: the song that the first one stops is
// the one the second resumes.
TEST_F(SoundMenuTest, TheModeReachesTheSpeakerAndTheSong) {
  startMusic();
  const struct {
    const char* name;
    std::string key;
    bool effectGoesOn;
    bool songPlays;
  } cases[] = {
      {"Music off stops the song, not the effect", "2", true, false},
      {"All Sound resumes the song", "1", true, true},
      {"All off ends the effect and the song", "3", false, false},
      {"All Sound again", "1", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameSettings.soundMode = 2;  // so that the effect starts; the song is as the last case left it
    startEffect(caughtEffect);
    ASSERT_EQ(effectStep(), 0);
    type({c.key});
    soundMenu();
    // A negative step means that no effect is running, so any step from 0 up counts as going on.
    EXPECT_EQ(effectStep() >= 0, c.effectGoesOn);
    EXPECT_EQ(songPlaying(), c.songPlays);
    stopEffect();
  }
}

}  // namespace
