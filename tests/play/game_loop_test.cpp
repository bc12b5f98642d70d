// The play loop on small levels: speed keys, the slime refill, the level
// warp, a fall out of the level, the exit with its bonus, demo playback.
#include "play/game_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "devices/keyboard.h"
#include "devices/timer.h"
#include "kits/graphics/graphics.h"
#include "level_fixture.h"
#include "levels/difficulty.h"
#include "levels/match_state.h"
#include "levels/score.h"
#include "levels/touch_frames.h"
#include "levels/words.h"
#include "platform/machine.h"
#include "play/demo_playback.h"
#include "play/demo_run.h"
#include "play/hero_motion.h"
#include "play/hot_keys.h"
#include "play_levels.h"
#include "records/action_flags.h"
#include "records/demo_mode.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/pages.h"
#include "records/play_state.h"
#include "records/random_numbers.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "world/slime.h"

namespace {

// Runs the play loop, its hot keys and its demo playback on levels built in code, then checks the
// global records and the pixels of the pages. GameLoopTest writes a level, starts it and schedules
// typed keys on the host's clock, so keys have to be scheduled before the call that is to read
// them. DemoTest adds a recording in the demo buffer and a level to play it on. RunDemoTest puts a
// player's game around that, with a hook on the host's waits that samples the state while the demo
// runs.
class GameLoopTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    installKeyboard();
    // The demo tests write the whole block through demoInput(), so it has to be there at its full
    // size first.
    residentMemory.demoInput = allocateBlock(kDemoInputSize);
    resetGameLoop();
    GameSettings.frameDelay = 8;
  }
  void startOn(const PlayLevel& level, int index = 0) {
    writeLevel(index, compilePlayLevel(level));
    // startLevel takes no argument, so the index has to name the file just written before the
    // call.
    levelIndex = static_cast<int16_t>(index);
    startLevel();
  }
  // Keys typed one after another from now on.
  void typeFromNow(const std::vector<std::string>& keys) {
    // Three keys come 0.2, 0.3 and 0.4 seconds from now. They are only scheduled here; the call
    // under test reads them as its clock advances.
    double at = exitSeconds() + 0.2;
    for (const std::string& key : keys) {
      host.pressAt(at, key);
      at += 0.1;
    }
  }
  // Whether the rectangle of the page holds the colour.
  bool holdsColour(int page, int x1, int y1, int x2, int y2, int colour) const {
    for (int y = std::max(y1, 0); y <= std::min(y2, 199); ++y)
      for (int x = std::max(x1, 0); x <= std::min(x2, 319); ++x)
        if (pagePixel(page, x, y) == colour) return true;
    return false;
  }
};

// The delay before the key, which key it is, and the delay after. The cases at 0 and 65535 are the
// ends of the 16-bit range, where a plain step would wrap to the other end.
struct SpeedCase {
  uint16_t delay;
  bool faster;
  uint16_t expected;
};

TEST_F(GameLoopTest, SpeedKeysStepTheFrameDelayButNeverBelowNothingNorPastTheTop) {
  for (const SpeedCase& c : {SpeedCase{0, true, 0}, SpeedCase{8, true, 7}, SpeedCase{8, false, 9},
                             SpeedCase{0, false, 1}, SpeedCase{65535, false, 65535}}) {
    GameSettings.frameDelay = c.delay;
    (c.faster ? ActionFlags.faster : ActionFlags.slower) = 1;
    EXPECT_EQ(pollHotKeys(), HotKeyResult::play);
    EXPECT_EQ(GameSettings.frameDelay, c.expected) << c.delay << (c.faster ? " faster" : " slower");
    // Both flags must be used up by the poll, or one press would step the delay again on the next
    // frame.
    EXPECT_EQ(ActionFlags.faster | ActionFlags.slower, 0);
  }
}

TEST_F(GameLoopTest, OHeldWithSFillsTheSlimeAndSAloneOpensTheSoundMenu) {
  // The refill draws the meter, so a level has to be started for the pixel check below.
  startOn({flatMap(), {5, 17}});
  GameSettings.soundMode = 2;
  // slimeUsed counts what is spent: 4 is a partly emptied meter and 0 a full one.
  slimeUsed = 4;
  ActionFlags.refillKey = 1;
  ActionFlags.sound = 1;
  EXPECT_EQ(pollHotKeys(), HotKeyResult::again);
  EXPECT_EQ(slimeUsed, 0);
  EXPECT_EQ(ActionFlags.sound, 0);
  EXPECT_EQ(pagePixel(5, 40, 21), 13);  // the meter full again
  // An unchanged mode shows that the S of the pair did not also open the sound menu.
  EXPECT_EQ(GameSettings.soundMode, 2);

  slimeUsed = 4;
  ActionFlags.refillKey = 0;
  ActionFlags.sound = 1;
  // The menu runs inside pollHotKeys, so its answer has to be scheduled before the call.
  typeFromNow({"3"});  // the menu's "All off"
  EXPECT_EQ(pollHotKeys(), HotKeyResult::play);
  EXPECT_EQ(slimeUsed, 4);
  EXPECT_EQ(GameSettings.soundMode, 0);
}

// Players type levels from 1, levelIndex counts from 0: "7" gives 6 and "20" gives 19. A refused
// entry leaves level 3 and request 0. Reading stops at the first character that is no digit, so
// "7A" still warps to 6 while "A" alone does not.
struct WarpCase {
  std::vector<std::string> keys;  // typed while X and K are held; Return ends
  int16_t level, request;
};

TEST_F(GameLoopTest, XAndKHeldTakeALevelNumberFromOneToTwenty) {
  for (const WarpCase& c :
       {WarpCase{{"7", "Return"}, 6, 1}, WarpCase{{"2", "0", "Return"}, 19, 1}, WarpCase{{"0", "7", "Return"}, 6, 1},
        WarpCase{{"0", "Return"}, 3, 0}, WarpCase{{"2", "1", "Return"}, 3, 0}, WarpCase{{"A", "Return"}, 3, 0},
        WarpCase{{"Return"}, 3, 0}, WarpCase{{"7", "A", "Return"}, 6, 1}}) {
    // Set again for each case, since an accepted warp leaves its own level and request behind.
    levelIndex = 3;
    levelStartRequest = 0;
    ActionFlags.warpKeyA = ActionFlags.warpKeyB = 1;
    typeFromNow(c.keys);
    EXPECT_EQ(pollHotKeys(), HotKeyResult::play);
    EXPECT_EQ(levelIndex, c.level) << c.keys[0];
    EXPECT_EQ(levelStartRequest, c.request) << c.keys[0];
    EXPECT_EQ(ActionFlags.warpKeyA | ActionFlags.warpKeyB, 0);
  }
}

TEST_F(GameLoopTest, ALevelNumberLongerThanTheBufferIsReadToItsEndAndIgnored) {
  // The keys come 0.06 seconds apart, so the host must not close while more than
  // kScratchBufferSize of them are typed.
  host.closeAt = UINT64_MAX;  // the typing takes a while
  levelIndex = 3;
  std::vector<std::string> keys(kScratchBufferSize + 100, "1");
  keys.push_back("Return");
  ActionFlags.warpKeyA = ActionFlags.warpKeyB = 1;
  double at = exitSeconds() + 0.1;
  // The time is advanced before it is used, so the first key comes 0.16 seconds from now.
  for (const std::string& key : keys) host.pressAt(at += 0.06, key);
  levelWarp();
  EXPECT_EQ(levelIndex, 3);
  EXPECT_EQ(levelStartRequest, 0);
  // A number too large to hold gives 0, which the warp refuses like a typed "0", instead of
  // wrapping to some level that exists.
  EXPECT_EQ(leadingNumber("99999999999999999999"), 0);
  EXPECT_EQ(leadingNumber("12abc"), 12);
}

TEST_F(GameLoopTest, WalkingOutOfTheBottomRestartsTheLevelWithoutDrawing) {
  std::vector<std::string> map = flatMap();
  // A tile is two cells wide, so tile columns 2 and 3 are the cells 4 to 7. The hero placed at
  // column 5 has his left edge at 4 and stands over the hole.
  map[9].replace(2, 2, "..");  // a hole under cells 4 to 7
  startOn({map, {5, 17}});
  ASSERT_EQ(heroRow, 18);
  ASSERT_EQ(heroCaught, 0);
  // Four frames are the most the fall may take. playFrame has to stay true throughout, because the
  // restart is asked for through levelStartRequest and not by ending the loop.
  for (int frame = 0; frame < 4 && !heroCaught; ++frame) ASSERT_TRUE(playFrame());
  EXPECT_EQ(heroCaught, 1);
  EXPECT_EQ(heroRow, levelHeight);
  EXPECT_EQ(levelStartRequest, 1);
}

TEST_F(GameLoopTest, TheExitShowsTheBonusOnlyWhenNoSlimeWasPoured) {
  for (int poured = 0; poured < 2; ++poured) {
    resetGameLoop();
    startOn({flatMap(), {31, 17}, {30, 13}});  // his left collision column 30 is the exit's
    // Set after startOn, so that starting the level cannot overwrite the open exit or the poured
    // slime.
    exitState = 1;
    slimeUsedThisLevel = static_cast<int16_t>(poured);
    ASSERT_TRUE(playFrame());
    EXPECT_EQ(exitState, 2);
    EXPECT_EQ(levelIndex, 1);
    // Request 2 goes with an exit taken, 1 with a level started over, as after the fall above.
    EXPECT_EQ(levelStartRequest, 2);
    // Cells are 8 pixels wide, and the view begins 16 pixels from the left and 32 from the top.
    // Column 30 with scrollX at 10 would give 8 * 30 + 16 - 80 = 176.
    const int ex = 8 * exitColumn + 16 - 8 * scrollX, ey = 8 * exitRow + 32 - 8 * scrollY;
    // Colour 14 has to be there with nothing poured and absent after one pour, so the second round
    // also shows that the background does not hold that colour here.
    EXPECT_EQ(holdsColour(drawnPage, ex, ey, ex + 23, ey + 7, 14), poured == 0) << "500";
    EXPECT_EQ(holdsColour(drawnPage, ex - 20, ey - 8, ex + 43, ey - 1, 14), poured == 0) << "Bonus #2";
  }
}

TEST_F(GameLoopTest, TheLastLevelsExitInADemoEndsTheDemoNotTheEpisode) {
  // Index 19 is level 20, the highest the warp accepts.
  startOn({flatMap(), {31, 17}, {30, 13}}, 19);
  demoMode = 1;
  exitState = 1;
  EXPECT_FALSE(playFrame());  // the demo is over
  EXPECT_EQ(levelIndex, 19);  // no ending: the level stays the last one
  EXPECT_EQ(levelStartRequest, 2);
  // demoMode is a global and would outlast this test.
  demoMode = 0;
}

TEST_F(GameLoopTest, AClosedExitIsWalkedPast) {
  startOn({flatMap(), {31, 17}, {30, 13}});
  // He stands where the bonus test took the exit; the one difference is that exitState is left at
  // 0.
  ASSERT_TRUE(playFrame());
  EXPECT_EQ(exitState, 0);
  EXPECT_EQ(levelIndex, 0);
}

class DemoTest : public GameLoopTest {
 protected:
  void record(const std::vector<uint8_t>& bytes) {
    // Clears what an earlier recording left. A zero byte holds no key and no end bit, so playback
    // runs on through it.
    std::memset(demoInput(), 0, kDemoInputSize);
    // An empty vector may give a null pointer, which memcpy must not be handed even for no bytes.
    // The recording must not be longer than kDemoInputSize.
    if (!bytes.empty()) std::memcpy(demoInput(), bytes.data(), bytes.size());
    std::vector<std::string> map = flatMap();  // a wall keeps the Murkles on the right
    for (int row = 0; row < 9; ++row) map[row][8] = '=';
    writeLevel(0, compilePlayLevel({map, {5, 17}}));
    readWords();  // a demo plays on the words there are
    demoMode = 1;
    // A key still noted from before would end the demo as soon as it starts.
    ActionFlags.anyKey = 0;
  }
};

TEST_F(DemoTest, TheRecordingMovesTheHeroUntilItsEndBit) {
  // Byte 4 carries the end bit, so four bytes are played and demoFrame stays at 4. From column 4
  // the four steps right end at 8. The left in the end byte must have no effect, which the facing
  // of 0 shows.
  record({kDemoRight, kDemoRight, kDemoRight, kDemoRight | kDemoUp, kDemoEnd | kDemoLeft});
  gameLoop();
  EXPECT_EQ(demoFrame, 4);
  EXPECT_EQ(heroCol, 4 + 4);
  EXPECT_EQ(heroRow, 17);  // the last byte jumped
  EXPECT_EQ(heroFacing, 0);
  EXPECT_EQ(questionShift, 3);
  EXPECT_EQ(pictureShift, 2);
}

TEST_F(DemoTest, TheStickIsNotReadWhileADemoPlays) {
  GameSettings.joystickOn = 1;
  GameSettings.joystickCentreX = GameSettings.joystickCentreY = 401;  // a pad at rest
  pc::setGamepad(-1, 1, 3, true);                                     // held hard left and down, both buttons
  // The same recording as in the test above has to end in the same place, although the stick pulls
  // the other way.
  record({kDemoRight, kDemoRight, kDemoRight, kDemoRight | kDemoUp, kDemoEnd | kDemoLeft});
  gameLoop();
  EXPECT_EQ(heroCol, 4 + 4);
  EXPECT_EQ(heroRow, 17);
  for (uint16_t flag : {ActionFlags.left, ActionFlags.down, ActionFlags.up, ActionFlags.slime}) EXPECT_NE(flag, 2);
}

TEST_F(DemoTest, AKeyEndsItAtTheNextFrame) {
  record(std::vector<uint8_t>(100, kDemoRight));
  // At 12 frames a second the key falls near frame 12. The bounds of 5 and 20 leave room for the
  // time that starting the level takes.
  host.pressAt(exitSeconds() + 1.0, "Space");
  gameLoop();
  EXPECT_GT(demoFrame, 5);
  EXPECT_LT(demoFrame, 20);  // 12 frames a second
}

TEST_F(DemoTest, WithoutAnEndBitItStopsAtTheEndOfItsBuffer) {
  record({});
  // Without a delay between frames the whole buffer is played quickly. Stopping at kDemoInputSize
  // keeps the playback from reading past its block.
  GameSettings.frameDelay = 0;
  gameLoop();
  EXPECT_EQ(demoFrame, kDemoInputSize);
}

TEST_F(DemoTest, ItReplaysTheSameEveryTime) {
  std::vector<uint8_t> bytes;
  // Up comes at bytes 0, 7, 14 and so on to 56, which makes 9 jumps among 51 steps.
  for (int i = 0; i < 60; ++i) bytes.push_back(i % 7 == 0 ? kDemoUp : kDemoRight);
  bytes.push_back(kDemoEnd);
  std::vector<int> first;
  for (int run = 0; run < 2; ++run) {
    record(bytes);
    seedRandom(static_cast<uint32_t>(run + 17));  // the time of day differs
    gameLoop();
    // The next random value is compared too: seeds 17 and 18 can agree on it only if the demo sets
    // the generator itself.
    std::vector<int> seen = {heroCol, heroRow, heroFrame, demoFrame, randomValue()};
    if (run == 0)
      first = seen;
    else
      EXPECT_EQ(seen, first);
  }
}

struct DemoEndCase {
  int length;    // what the read gave
  int markedAt;  // the byte that ends the recording, -1 for none
};

// The buffer starts full of kDemoRight, so any byte changed besides the mark shows up. A length of
// 5 keeps bytes 0 to 4 and marks byte 5. A failed read, -1, is marked at byte 0 like an empty one,
// and a full buffer has no room for a mark.
TEST(DemoRecording, ItsEndIsMarkedRightAfterTheBytesReadUnlessTheBufferIsFull) {
  for (const DemoEndCase& c : {DemoEndCase{-1, 0}, DemoEndCase{0, 0}, DemoEndCase{5, 5},
                               DemoEndCase{kDemoInputSize - 1, kDemoInputSize - 1}, DemoEndCase{kDemoInputSize, -1}}) {
    std::vector<uint8_t> input(kDemoInputSize, kDemoRight);
    markDemoEnd(input.data(), c.length);
    for (int i = 0; i < kDemoInputSize; ++i)
      ASSERT_EQ(input[i], i == c.markedAt ? kDemoEnd : kDemoRight) << "length " << c.length << ", byte " << i;
  }
}

// runDemo on the demo file of level 0, the player's game being level 3 on Easy.
class RunDemoTest : public DemoTest {
 protected:
  void SetUp() override {
    DemoTest::SetUp();
    record({});
    // record turns demo mode on for its own tests; here runDemo has to do that itself.
    demoMode = 0;
    writeLevel(3, compilePlayLevel({flatMap(), {5, 17}}));
    levelIndex = 3;
    GameSettings.difficulty = 0;
    // Brings murkleStepDelay in line with Easy, so that its return after the demo can be checked.
    applyDifficulty();
    slimeUsed = 3;
    score = 1234;
    levelStartRequest = 0;
    // runDemo puts the player's values back before it returns, so the demo's own can be seen only
    // from inside, at the host's waits. The seen fields keep the latest sample, while labelShown
    // stays true once the label has been seen.
    host.onWait = [this](const pc::DisplayMemory&, uint64_t) {
      if (!demoMode) return;
      seenDifficulty = GameSettings.difficulty;
      seenStepDelay = murkleStepDelay;
      seenLevel = levelIndex;
      seenSlime = slimeUsed;
      labelShown = labelShown || pagePixel(page::kStaticSheet, 100, 195) == labelColour;
    };
  }
  void writeDemo(const std::vector<uint8_t>& bytes) const { writeFile("lq3.d0", bytes); }
  void expectPlayersGameBack() const {
    EXPECT_EQ(demoMode, 0);
    EXPECT_EQ(levelIndex, 3);
    EXPECT_EQ(GameSettings.difficulty, 0);
    EXPECT_EQ(murkleStepDelay, 6);  // Easy's pace again
    EXPECT_EQ(slimeUsed, 3);
    EXPECT_EQ(score, 1234);
    EXPECT_EQ(levelStartRequest, 1);  // the player's level starts anew
    // Keys left down by the recording must not steer the player's hero.
    EXPECT_EQ(ActionFlags.right | ActionFlags.left | ActionFlags.up | ActionFlags.down | ActionFlags.slime, 0);
  }
  // A value of -1 means that no wait came while a demo was on.
  int16_t seenDifficulty = -1, seenStepDelay = -1, seenLevel = -1, seenSlime = -1;
  bool labelShown = false;
  int labelColour = -1;
};

TEST_F(RunDemoTest, ItPlaysTheRecordingOnHardWithFullSlimeAndGivesThePlayersGameBack) {
  writeDemo({kDemoRight, kDemoRight, kDemoRight | kDemoSlime, kDemoRight, kDemoEnd});
  runDemo(0);
  EXPECT_EQ(demoFrame, 4);
  EXPECT_EQ(heroCol, 4 + 4);
  EXPECT_EQ(seenDifficulty, 2);
  EXPECT_EQ(seenStepDelay, 1);  // Hard's pace
  EXPECT_EQ(seenLevel, 0);
  // The player's 3 units would show here if the demo had started on his meter.
  EXPECT_LE(seenSlime, 1);  // full at the start, one pour at most
  expectPlayersGameBack();
}

TEST_F(RunDemoTest, AShortRecordingEndsAtItsOwnLengthNotAtTheEndOfALongerOneBeforeIt) {
  writeDemo(std::vector<uint8_t>(30, kDemoRight));
  GameSettings.frameDelay = 0;
  runDemo(0);
  EXPECT_EQ(demoFrame, 30);
  // Neither file has an end byte. Bytes 3 to 29 of the first could still lie in the buffer, so the
  // second has to be ended by its length, or it would run on to frame 30.
  writeDemo(std::vector<uint8_t>(3, kDemoRight));
  runDemo(0);
  EXPECT_EQ(demoFrame, 3);
  expectPlayersGameBack();
}

TEST_F(RunDemoTest, WithoutItsFileNothingChanges) {
  removeFile("lq3.d0");
  runDemo(0);
  EXPECT_EQ(seenDifficulty, -1);
  // With no demo played, the player's level must not be started over either.
  EXPECT_EQ(levelStartRequest, 0);
  EXPECT_EQ(levelIndex, 3);
  EXPECT_EQ(slimeUsed, 3);
}

TEST_F(RunDemoTest, TheDemoLabelStandsOnTheStatusLineWhileItPlaysAndGoesAfter) {
  // The label as the menu picture holds it: a line of colour 14 over black.
  gfx::setActivePage(page::kMenuPicture);
  gfx::setFillStyle(gfx::kSolid, 14);
  gfx::drawRect(0, 192, 120, 199, gfx::kFill);
  // Set before runDemo, because the hook compares with it and the initial -1 matches no pixel.
  labelColour = 14;
  writeDemo(std::vector<uint8_t>(8, kDemoRight));
  runDemo(0);
  EXPECT_TRUE(labelShown);
  const int blank = pagePixel(page::kStaticSheet, 30, 195);  // the line's blank part, left of the label
  // If the blank part had the label's colour, the loop below would pass with the label still
  // standing.
  ASSERT_NE(blank, labelColour);
  for (int x : {100, 180, 215}) EXPECT_EQ(pagePixel(page::kStaticSheet, x, 195), blank) << x;
}

}  // namespace
