// Zibby's movement frame by frame on small levels: jumps, head bumps,
// ladders, walls, both directions at once, the idle pictures and the
// footsteps.
#include "play/hero_motion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/speaker.h"
#include "level_reach.h"
#include "levels/touch_frames.h"
#include "play_levels.h"
#include "records/action_flags.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_state.h"

namespace {

// Moves the hero frame by frame through moveHero, without the play loop, and compares his picture,
// row, column and sound with what is expected. A HeroCase gives a map, a start and the keys of
// each frame; HeroMotion places him, turns the key letters into action flags and runs the sound
// ticks between frames. The helpers below build the long lists of keys and results. The footstep
// tests at the end drive moveHero themselves, since they look at the sound and not at the path.
struct HeroCase {
  const char* name;
  std::vector<std::string> map;
  tools::Spot hero;  // as the level source gives it
  int facing;
  std::vector<std::string> keys;  // a frame each: U, D, L, R in any mix
  std::vector<int> frames;        // heroFrame after each frame
  std::vector<int> rows;          // heroRow after each, from the start
  std::vector<int> columns = {};  // heroCol after each, from the start; empty: not checked
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name and not
// its raw bytes.
std::ostream& operator<<(std::ostream& out, const HeroCase& c) { return out << c.name; }

std::vector<std::string> repeat(const std::string& keys, int n) { return std::vector<std::string>(n, keys); }

// The lists are put end to end in the order given. T has to be named at the call, because it
// cannot be deduced from nested braces; an inner {9} is then a list of the one value 9, not nine
// zeros.
template <typename T>
std::vector<T> join(std::initializer_list<std::vector<T>> parts) {
  std::vector<T> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The value comes first and the count second: times(10, 8) is eight tens.
std::vector<int> times(int value, int n) { return std::vector<int>(n, value); }
std::vector<int> range(int from, int to) {  // inclusive, either way
  std::vector<int> values;
  // The end is tested after the value is added, so it is included, and equal bounds give one
  // value. range(-1, -9) counts down through nine values, range(-8, 0) up through nine.
  for (int v = from;; v += from < to ? 1 : -1) {
    values.push_back(v);
    if (v == to) break;
  }
  return values;
}

// Rows of the map with some keys set: {tile row, first column, last column, key}.
struct Stroke {
  int row, first, last;
  char key;
};
// Both columns of a stroke are included, and a later stroke overwrites an earlier one. Rows and
// columns count tiles and are not checked, so they have to lie on the map.
std::vector<std::string> mapWith(std::initializer_list<Stroke> strokes) {
  std::vector<std::string> map = flatMap();
  for (const Stroke& s : strokes)
    for (int c = s.first; c <= s.last; ++c) map[s.row][c] = s.key;
  return map;
}

class HeroMotion : public testing::TestWithParam<HeroCase> {
 protected:
  void SetUp() override {
    const HeroCase& c = GetParam();
    levelcheck::placeLevel(compilePlayLevel({c.map, c.hero}));
    // The resets come before the position is set, so that they cannot undo it.
    resetActionFlags();
    resetSpeaker();
    resetHeroState();
    // With sound off no effect would start, and the check on the jump sound would prove nothing.
    GameSettings.soundMode = 1;
    celebrate = 0;
    // The level source's spot is shifted by one each way: {5, 17} becomes column 4 and row 18.
    heroCol = static_cast<int16_t>(c.hero.column - 1);
    heroRow = static_cast<int16_t>(c.hero.row + 1);
    heroX = 100;
    heroY = 120;
    // Pictures facing left are ten above those facing right, so he stands in 2 or 12.
    heroFrame = c.facing ? 12 : 2;
    heroFacing = static_cast<int16_t>(c.facing);
    jumpCount = 16;
  }

  // One frame with these keys; then the ticks up to the next frame.
  void frame(const std::string& keys) {
    // Each flag is written in every frame, so a letter that is missing lets its key go. An empty
    // string is a frame without keys.
    ActionFlags.up = keys.find('U') != std::string::npos;
    ActionFlags.down = keys.find('D') != std::string::npos;
    ActionFlags.left = keys.find('L') != std::string::npos;
    ActionFlags.right = keys.find('R') != std::string::npos;
    ASSERT_TRUE(moveHero());
    // Noted before the ticks below, which may bring a short effect to its end.
    effects.push_back(playingEffect());
    for (int tick = 0; tick < 8; ++tick) effectTick();
  }

  std::vector<SpeakerEffect> effects;  // playing right after each frame
};

// Rows and columns are counted from the start, with up negative; pictures are compared as they
// are. In JumpRight, picture 9 takes him to -1, eight frames of 10 to -9, and nine of 25 back to
// 0. Up is still held, so frame 19 starts a second jump at -1. When Up is let go at -3 instead,
// the next frame is already the fall to -2.
TEST_P(HeroMotion, FramesAndRowsFollowTheKeys) {
  const HeroCase& c = GetParam();
  const int startRow = heroRow, startColumn = heroCol;
  std::vector<int> frames, rows, columns;
  for (const std::string& keys : c.keys) {
    frame(keys);
    frames.push_back(heroFrame);
    rows.push_back(heroRow - startRow);
    columns.push_back(heroCol - startColumn);
  }
  EXPECT_EQ(frames, c.frames);
  EXPECT_EQ(rows, c.rows);
  // An empty list leaves the columns unchecked; a list of zeros would claim that he stood still.
  if (!c.columns.empty()) {
    EXPECT_EQ(columns, c.columns);
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Pictures 22 and 23 are the climbing ones. The falling picture 25 passes this test as well,
    // so a fall must not be heard as a jump either.
    if (frames[i] >= 22) {
      EXPECT_NE(effects[i], jumpEffect) << "climbing makes no jump sound";
    }
  }
}

// The floor is tile row 9 (cells 18 and 19): standing at row 17 puts the row
// under his feet at 18. A ladder of tile column 3 covers cells 6 and 7; with
// his left edge at column 6 his middle column is 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroMotion,
    testing::Values(
        HeroCase{"JumpRight",
                 flatMap(),
                 {5, 17},
                 0,
                 repeat("U", 19),
                 join<int>({{9}, times(10, 8), times(25, 9), {9}}),
                 join<int>({range(-1, -9), range(-8, 0), {-1}})},
        HeroCase{"JumpLeft",
                 flatMap(),
                 {5, 17},
                 1,
                 repeat("U", 19),
                 join<int>({{19}, times(20, 8), times(24, 9), {19}}),
                 join<int>({range(-1, -9), range(-8, 0), {-1}})},
        HeroCase{"LettingGoOfUpFallsAtOnce",
                 flatMap(),
                 {5, 17},
                 0,
                 join<std::string>({repeat("U", 3), repeat("", 5)}),
                 {9, 10, 10, 25, 25, 25, 9, 0},
                 {-1, -2, -3, -2, -1, 0, 0, 0}},
        HeroCase{"HeadBumpOnGround", mapWith({{6, 0, 18, 'v'}}), {5, 17}, 0, repeat("U", 3), {9, 9, 9}, {0, 0, 0}},
        HeroCase{"HeadBumpInTheAir",
                 mapWith({{4, 0, 18, 'v'}}),
                 {5, 17},
                 0,
                 repeat("U", 7),
                 {9, 10, 10, 10, 10, 25, 25},
                 {-1, -2, -3, -4, -4, -3, -2}},
        HeroCase{"LadderUp",
                 mapWith({{5, 3, 3, 'H'}, {6, 3, 3, 'H'}, {7, 3, 3, 'H'}, {8, 3, 3, 'H'}}),
                 {6, 17},
                 0,
                 repeat("U", 4),
                 {22, 23, 22, 23},
                 {-1, -2, -3, -4}},
        HeroCase{"OffTheTopOfALadderHeJumps",
                 mapWith({{5, 3, 3, 'H'}, {6, 3, 3, 'H'}}),
                 {6, 9},
                 0,
                 repeat("U", 2),
                 {9, 10},
                 {-1, -2}},
        HeroCase{"LadderDown",
                 mapWith({{5, 3, 3, 'H'}, {6, 3, 3, 'H'}, {7, 3, 3, 'H'}, {8, 3, 3, 'H'}}),
                 {6, 9},
                 0,
                 repeat("D", 4),
                 {25, 22, 23, 22},
                 {1, 2, 3, 4}},
        HeroCase{"OnALadderWithoutKeysHeStays",
                 mapWith({{5, 3, 3, 'H'}, {6, 3, 3, 'H'}}),
                 {6, 9},
                 0,
                 repeat("", 2),
                 {2, 2},
                 {0, 0}},
        HeroCase{"LeftAndRightTogetherEndFacingRight",
                 flatMap(),
                 {8, 17},
                 1,
                 repeat("LR", 3),
                 {3, 3, 3},
                 {0, 0, 0},
                 {0, 0, 0}},
        HeroCase{"AWallStopsHim",
                 mapWith({{7, 7, 8, '='}, {8, 7, 8, '='}}),
                 {12, 17},
                 0,
                 repeat("R", 3),
                 {3, 4, 4},
                 {0, 0, 0},
                 {0, 0, 0}},
        HeroCase{"IdleAfterEighteenFrames",
                 flatMap(),
                 {5, 17},
                 0,
                 join<std::string>({{"R"}, repeat("", 36)}),
                 join<int>({{3}, times(2, 17), times(0, 18), {1}}),
                 times(0, 37)}),
    [](const testing::TestParamInfo<HeroCase>& info) { return std::string(info.param.name); });

// Exactly two pictures are expected in soundingFrames, as the test reads entries 0 and 1. Those
// for the left are again ten higher.
struct StepCase {
  const char* keys;
  int facing;
  std::vector<int> soundingFrames;  // the frames that start a footstep
};

TEST(HeroFootsteps, TwiceAWalkCycleOnTheThirdAndSixthPictures) {
  for (const StepCase& c : {StepCase{"R", 0, {3, 6}}, StepCase{"L", 1, {13, 16}}}) {
    levelcheck::placeLevel(compilePlayLevel({flatMap(), {8, 17}}));
    resetActionFlags();
    resetSpeaker();
    resetHeroState();
    GameSettings.soundMode = 1;
    // Column 17 replaces the level's own start and leaves room both ways: at a column a frame, 16
    // frames to the left end at 1.
    heroCol = 17;
    heroRow = 18;
    heroFacing = static_cast<int16_t>(c.facing);
    std::vector<int> sounded;
    for (int i = 0; i < 16; ++i) {
      ActionFlags.right = c.keys[0] == 'R';
      ActionFlags.left = c.keys[0] == 'L';
      moveHero();
      // What counts is the effect playing right after the move. The eight ticks at the end of each
      // round have to be enough to finish a footstep, or the frame after it would be counted too.
      if (playingEffect() == footstepEffect) sounded.push_back(i);
      EXPECT_TRUE(playingEffect() != footstepEffect || heroFrame == c.soundingFrames[0] ||
                  heroFrame == c.soundingFrames[1])
          << heroFrame;
      for (int tick = 0; tick < 8; ++tick) effectTick();
    }
    // One footstep every four frames, the first on the first step, makes four in 16 frames.
    EXPECT_EQ(sounded, (std::vector<int>{0, 4, 8, 12})) << c.keys;
  }
}

TEST(HeroFootsteps, NeverOverAnotherEffectNorWithSoundOff) {
  levelcheck::placeLevel(compilePlayLevel({flatMap(), {8, 17}}));
  resetActionFlags();
  resetSpeaker();
  resetHeroState();
  heroCol = 7;
  heroRow = 18;
  ActionFlags.right = 1;
  GameSettings.soundMode = 1;
  // The effect is started before the move, so the footstep that picture 3 would bring finds the
  // speaker taken.
  startEffect(successEffect);
  moveHero();
  // Picture 3 has to be reached, or the missing footstep would prove nothing.
  EXPECT_EQ(heroFrame, 3);
  EXPECT_EQ(playingEffect(), successEffect);
  // The first half leaves its effect playing, which would hide whether the second half starts one.
  stopEffect();
  // The walk has to begin again to come to picture 3 on the next move. The position is set anew
  // after the reset.
  resetHeroState();
  heroCol = 7;
  heroRow = 18;
  GameSettings.soundMode = 0;
  moveHero();
  EXPECT_EQ(heroFrame, 3);
  EXPECT_EQ(playingEffect(), nullptr);
}

}  // namespace
