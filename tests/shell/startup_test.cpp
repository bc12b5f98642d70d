/*
 * Plays whole start-ups and checks their course from the recorded waits, the captured output and
 * the state of the machine afterwards. A test writes its data, queues keys at machine times and
 * calls run(); the tests that follow the pictures then search `shown` forward, each search
 * starting where the last one ended, so that order is checked along with presence. Where start-up
 * would lead into play, quitAt is queued as well, since otherwise the run would go on until the
 * host closes it.
 */
#include <algorithm>
#include <cstring>

#include "kits/graphics/display_palette.h"
#include "platform/bios.h"
#include "platform/display.h"
#include "platform/interrupts.h"
#include "program_fixture.h"
#include "records/episode.h"
#include "records/resident.h"
#include "shell/notice.h"
#include "shell/splash.h"
#include "world/hero_sprites.h"

namespace {

bool allBlack(const Shown& s) {
  // Only the 16 colour registers count; the 17th entry is the EGA's border.
  return std::all_of(s.palette.begin(), s.palette.begin() + 16, [](uint8_t v) { return v == 0; });
}

std::string plainNotice() { return noticeForTerminal(episode().notice, false); }

bool noticeOnTextScreen() {
  const uint8_t* image = episode().notice;
  for (int cell = 0; cell < 80 * kNoticeRows; ++cell) {
    const pc::TextCell& shown = pc::display().text[cell];
    if (shown.character != image[2 * cell] || shown.attribute != image[2 * cell + 1]) return false;
  }
  return true;
}

TEST_F(ProgramTest, TheTitleFadesInAndTheStartUpPicturesFollowOnTheirTimes) {
  writeEpisodeData(directory, "lq3");
  newPlayerAt(35.0);
  quitAt(60.0);  // ends the play that follows start-up
  ASSERT_EQ(run({}), 0);

  // The title: black first, then its own colours, then wiped to grey-blue.
  const uint8_t titleYellow = gfx::egaRegisterFromRgb({0xFF, 0xFF, 0x55});
  // `pixel` is a colour number, not the colour seen, so the title is found here even while its
  // palette is still black.
  int black = firstShowing(0, kTitleColour);
  ASSERT_GE(black, 0);
  EXPECT_TRUE(allBlack(shown[black]));
  // The fade is over at the first wait where the title's register holds its full yellow.
  int lit = black;
  while (lit < static_cast<int>(shown.size()) && shown[lit].palette[kTitleColour] != titleYellow) ++lit;
  ASSERT_LT(lit, static_cast<int>(shown.size()));
  EXPECT_EQ(shown[lit].pixel, kTitleColour);
  // Registers hold six bits, so 0xBB is compared as 0x3B.
  int wiped = lit;
  while (wiped < static_cast<int>(shown.size()) && shown[wiped].palette[15] != (0xBB & 0x3F)) ++wiped;
  ASSERT_LT(wiped, static_cast<int>(shown.size()));
  // The hold is 60 ticks at 96 a second, 0.625 s; the 0.02 allows for the waits at which it is
  // measured.
  EXPECT_GE(shown[wiped].seconds - shown[lit].seconds, 60 / 96.0 - 0.02);  // the hold

  // Steps 0, 1 and 2 of the start-up pictures, the first at once.
  int first = firstShowing(0, kSplashColour[0], wiped);
  // firstShowing gives -1 when it finds nothing, and that must not become the index the next
  // search starts from. The assertions below then report the missing picture.
  int second = firstShowing(1, kSplashColour[1], std::max(first, 0));
  int third = firstShowing(0, kSplashColour[2], std::max(second, 0));
  ASSERT_GE(first, 0);
  ASSERT_GT(second, first);
  ASSERT_GT(third, second);
  EXPECT_LT(shown[first].seconds - shown[wiped].seconds, 1.0);
  double gap1 = shown[second].dosSeconds - shown[first].dosSeconds;
  double gap2 = shown[third].dosSeconds - shown[second].dosSeconds;
  EXPECT_GT(gap1, 7.0);
  EXPECT_LT(gap1, 9.0);
  EXPECT_GT(gap2, 12.0);
  EXPECT_LT(gap2, 14.0);
  // The DOS clock gains while the game runs: 24 of its ticks a second.
  double realGap = shown[third].seconds - shown[second].seconds;
  // 24 ticks a second against the usual 18.2 or so makes the DOS clock about 1.32 times as fast:
  // 13 s by that clock take a little under 10 s of machine time.
  EXPECT_NEAR(gap2 / realGap, 24.0 / pc::kBiosTicksPerSecond, 0.02);
  EXPECT_EQ(firstShowing(0, kSplashColour[3]), -1);  // step 3 is the story's
  EXPECT_EQ(storyState, 7);                          // Esc cut the story short

  // The static sheet's colours (the standard ones) are the game's from then on.
  EXPECT_EQ(shown[third].palette[kTitleColour], 0x05);

  // Out through the one shutdown: no prompt, the notice, the handlers back.
  EXPECT_EQ(output, plainNotice());
  EXPECT_EQ(pc::biosVideoMode(), pc::kTextVideoMode);
  EXPECT_TRUE(noticeOnTextScreen());
  EXPECT_EQ(pc::display().cursorRow, 24);
  EXPECT_EQ(pc::display().cursorColumn, 0);
}

TEST_F(ProgramTest, ChoosingThePlayerCutsTheFiguresPictures) {
  writeEpisodeData(directory, "lq3");
  newPlayerAt(35.0);
  quitAt(60.0);
  ASSERT_EQ(run({}), 0);
  for (int frame = 0; frame < kHeroFrameCount; ++frame) {
    // One size is taken from the picture and the other from the mask, so a frame lacking either is
    // noticed.
    EXPECT_EQ(heroSprites[frame].picture.width, 24) << frame;
    EXPECT_EQ(heroSprites[frame].mask.height, 32) << frame;
  }
  EXPECT_EQ(residentBuffers.lifterDownMask.width, 64);
  EXPECT_EQ(residentBuffers.lifterUpMask.width, 72);
}

TEST_F(ProgramTest, ThePicturesGoOnAcrossMidnight) {
  pc::biosSetPowerOnTime(23, 59, 50);
  // SetUp has already powered the machine on, so it is reset to start again at the new time.
  // Midnight then falls ten seconds or less into the run, between the pictures, and the time of
  // day drops back to zero.
  pc::resetMachine();
  writeEpisodeData(directory, "lq3");
  quitAt(60.0);  // ends a run that would wait for ever
  ASSERT_EQ(run({}), 0);
  int first = firstShowing(0, kSplashColour[0]);
  int second = firstShowing(1, kSplashColour[1], std::max(first, 0));
  int third = firstShowing(0, kSplashColour[2], std::max(second, 0));
  ASSERT_GT(second, first);
  ASSERT_GT(third, second);
  // A wait that compared times of day without allowing for the drop would hold a picture far
  // beyond this.
  EXPECT_LT(shown[third].seconds, 20.0);
  pc::biosSetPowerOnTime(0, 0, 0);
}

TEST_F(ProgramTest, QEndsTheLoadingAtAnyPoint) {
  for (double at : {0.05, 0.4, 0.9, 3.0, 9.0, 14.0}) {
    SCOPED_TRACE(at);
    // gtest calls SetUp once a test, so each round calls it again: the key time and exitSeconds()
    // then count from this round's power-on, and output and folder are not shared between rounds.
    SetUp();
    writeEpisodeData(directory, "lq3");
    host.pressAt(at, "Q");
    ASSERT_EQ(run({}), 0);
    EXPECT_LT(exitSeconds(), at + 0.5);
    EXPECT_EQ(output, plainNotice());
    EXPECT_TRUE(noticeOnTextScreen());
  }
}

TEST_F(ProgramTest, AKeySkipsTheRestOfAPicturesWait) {
  writeEpisodeData(directory, "lq3");
  host.pressAt(3.0, "Space");
  quitAt(60.0);  // ends the play that follows start-up
  ASSERT_EQ(run({}), 0);
  int second = firstShowing(1, kSplashColour[1]);
  ASSERT_GE(second, 0);
  // Left alone, the first picture stays for 7 to 9 s by the DOS clock, so a change this close to 3
  // s is the key's work.
  EXPECT_NEAR(shown[second].seconds, 3.0, 0.1);
}

TEST_F(ProgramTest, KeysInARowStillShowTheFirstThreePictures) {
  writeEpisodeData(directory, "lq3");
  for (double at = 0.1; at < 3.0; at += 0.1) host.pressAt(at, "Return");
  quitAt(60.0);  // ends the play that follows start-up
  ASSERT_EQ(run({}), 0);
  int first = firstShowing(0, kSplashColour[0]);
  int second = firstShowing(1, kSplashColour[1], std::max(first, 0));
  int third = firstShowing(0, kSplashColour[2], std::max(second, 0));
  EXPECT_GE(first, 0);
  EXPECT_GT(second, first);
  EXPECT_GT(third, second);
  EXPECT_LT(shown[third].seconds, 3.0);
  // One step a key, none skipped.
  int last = 0;
  for (const Shown& s : shown) {
    // Only the steps up to 3 are start-up's pictures; what the remaining keys do to the story is
    // not checked.
    if (s.storyState > 3) break;
    // The state may stay or go up by one between recorded waits. A jump from 1 to 3 would mean
    // that one key had skipped a picture.
    EXPECT_LE(s.storyState, last + 1);
    last = s.storyState;
  }
  EXPECT_EQ(last, 3);
}

TEST_F(ProgramTest, AMissingLibraryIsNamedThenTheNoticeAfterAKey) {
  struct Case {
    const char* name;
    EpisodeDataOptions data;
  };
  const Case cases[] = {
      {"no libraries", {false, false, true}},
      {"only the word library", {false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    writeEpisodeData(directory, "lq3", c.data);
    host.pressAt(20.0, "Return");
    ASSERT_EQ(run({}), 0);
    EXPECT_EQ(output, "Cannot find lq3.1 in " + directory +
                          "\nCannot find the library file.  Please re-install program.lq3.1lq3.2\nPress any key\n" +
                          plainNotice());
    EXPECT_GE(exitSeconds(), 20.0);  // the message waited for the key
    EXPECT_TRUE(noticeOnTextScreen());
  }
}

TEST_F(ProgramTest, ClosingTheWindowEndsThroughShutdown) {
  writeEpisodeData(directory, "lq3");
  // Four seconds in clock ticks, while the start-up pictures are still up. No key is queued, so
  // the closing alone ends the run.
  host.closeAt = 4 * 1193182ull;
  ASSERT_EQ(run({}), 0);
  EXPECT_LT(exitSeconds(), 4.5);
  EXPECT_EQ(output, plainNotice());
  EXPECT_EQ(pc::biosVideoMode(), pc::kTextVideoMode);
}

TEST_F(ProgramTest, WithoutADisplayTheLauncherIsTriedAtOnce) {
  host.display = false;
  writeEpisodeData(directory, "lq3");
  // Taken after SetUp and before the run, to compare with the vectors the refused start leaves.
  pc::InterruptHandler timer = pc::getVector(pc::kTimerVector), keyboard = pc::getVector(pc::kKeyboardVector);
  EXPECT_EQ(run({}), 255);
  EXPECT_EQ(pc::getVector(pc::kTimerVector), timer);  // nothing was installed
  EXPECT_EQ(pc::getVector(pc::kKeyboardVector), keyboard);
  EXPECT_EQ(output,
            "Do not detect EGA video.\n"
            "If you are sure you DO have EGA start Lexiquest like this:\n"
            "    LQ3 E   <enter>\n");
  EXPECT_LT(exitSeconds(), 0.1);
}

TEST_F(ProgramTest, WithoutADisplayAndASaveDirectoryItWaitsForAKey) {
  host.display = false;
  host.pressAt(5.0, "Return");
  // The only change from the plain start is the save directory argument, and with it the message
  // stays up until the Return at 5 s.
  EXPECT_EQ(run({"c:" + directory}), 255);
  EXPECT_GE(exitSeconds(), 5.0);
  EXPECT_NE(output.find("    LQ3 E   <enter>\n"), std::string::npos);
}

TEST_F(ProgramTest, WithoutADisplayTheEArgumentGoesOn) {
  host.display = false;
  writeEpisodeData(directory, "lq3");
  host.pressAt(2.0, "Q");
  // The message asks for E, but a whole word beginning with it is accepted too.
  EXPECT_EQ(run({"ega"}), 0);
  EXPECT_EQ(output, plainNotice());
  EXPECT_GE(firstShowing(0, kSplashColour[0]), 0);
}

TEST_F(ProgramTest, KeysPressedDuringTheGameAreNotLeftForDos) {
  writeEpisodeData(directory, "lq3");
  for (double at = 1.0; at < 2.0; at += 0.2) host.pressAt(at, "A");
  // The A's also skip pictures, so the program may be past them by now; quitAt's three keys end it
  // in play and at the name entry as well.
  quitAt(2.5);
  ASSERT_EQ(run({}), 0);
  EXPECT_FALSE(pc::biosKeyWaiting());
}

}  // namespace
