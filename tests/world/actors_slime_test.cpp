/*
 * Checks slime pouring: which Murkle a request hits, what it costs, when it is dropped, and how
 * the meter and the refills follow. The room tests start with setUpRoom, place walking Murkles
 * with walker, then make a request through press, which calls slimeAction directly, or through
 * updateActors, which also runs the cooldown. Results are read from shared globals: the Murkle's
 * state, slimeUsed, slimeCooldown, heroFrame and MissMark. slimeUsed counts portions spent, so 0
 * is a full supply and 5 an empty one.
 */
#include <string>

#include "actors_fixture.h"
#include "play/hero_motion.h"
#include "records/action_flags.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "records/miss_mark.h"
#include "records/render_state.h"
#include "world/actors.h"
#include "world/murkles.h"
#include "world/slime.h"

namespace {

constexpr int kHard = 2;
constexpr int kMeterPage = 5, kMeterY = 21;

class SlimeTest : public ActorsTest {
 protected:
  // A room with no Murkle moving: the hero at (15, 10), facing as asked,
  // the supply full and the last pour long ago.
  void setUpRoom(int murkles, int facing = 0) {
    loadRoom(kHard, murkles);
    putHero(15, 10, facing);
    // The whole table is stunned, entries beyond the count included, so a Murkle left by an
    // earlier setUpRoom in the same test cannot be hit.
    for (Murkle& murkle : MurkleTable) {
      murkle.moveTimer = -1000;
      murkle.state = 30;  // stunned for now: never a target
    }
    slimeUsed = 0;
    slimeCooldown = 100;
    MissMark = {};
  }
  // Turns a stunned entry back into a walking one, state -1, which a hit changes to 0.
  Murkle& walker(int index, int column, int row) {
    Murkle& murkle = putMurkle(index, column, row);
    murkle.moveTimer = -1000;
    return murkle;
  }
  void press() {
    // The flag is cleared whether the request is accepted or dropped, so each press has to raise
    // it again.
    ActionFlags.slime = 1;
    slimeAction();
  }
  int meterPixel(int x) const { return pagePixel(kMeterPage, x, kMeterY); }
};

TEST_F(SlimeTest, PoursOnAWalkingMurkleAndUsesAPortion) {
  setUpRoom(1);
  Murkle& murkle = walker(0, 20, 12);
  murkle.walkStep = 7;
  slimeUsedThisLevel = 0;
  press();
  EXPECT_EQ(ActionFlags.slime, 0);
  EXPECT_EQ(murkle.state, 0);
  EXPECT_EQ(murkle.walkStep, 0);
  EXPECT_EQ(slimeUsed, 1);
  EXPECT_EQ(slimeUsedThisLevel, 1);
  EXPECT_EQ(slimeCooldown, 0);
  EXPECT_EQ(heroFrame, 11) << "the pouring pose facing right";
  EXPECT_EQ(MissMark.framesLeft, 0);
}

// After an accepted request the next seven frames drop every request; the
// eighth takes it.
TEST_F(SlimeTest, SevenFramesOfCooldownDropRequests) {
  setUpRoom(0);
  ActionFlags.slime = 1;
  updateActors();
  ASSERT_EQ(MissMark.framesLeft, 10) << "accepted: nothing to hit, so a miss";
  for (int frame = 1; frame <= 7; ++frame) {
    // Cleared by hand, so a 10 after the frame could only come from a newly accepted request.
    MissMark.framesLeft = 0;
    ActionFlags.slime = 1;
    updateActors();
    EXPECT_EQ(ActionFlags.slime, 0) << frame;
    EXPECT_EQ(MissMark.framesLeft, 0) << frame;
  }
  ActionFlags.slime = 1;
  updateActors();
  EXPECT_EQ(MissMark.framesLeft, 10) << "the eighth frame";
}

TEST_F(SlimeTest, RunningPourDropsTheRequestForGood) {
  setUpRoom(1);
  Murkle& murkle = walker(0, 20, 12);
  pouring = 1;
  press();
  EXPECT_EQ(ActionFlags.slime, 0);
  EXPECT_EQ(murkle.state, -1);
  // An accepted request sets this to 0; a dropped one leaves the cooldown alone.
  EXPECT_EQ(slimeCooldown, 100);
  pouring = 0;
  updateActors();
  EXPECT_EQ(murkle.state, -1) << "the dropped request does not come back";
}

struct TargetCase {
  const char* name;
  int facing;
  int column, row;  // the Murkle's cell; the view is at (0, 0), the hero at column 15
  bool hit;
};

TEST_F(SlimeTest, SearchesFromTheHeroToOneColumnPastTheViewAndTwoRowsBelow) {
  // The view is 36 columns by 19 rows, so its last cell is (35, 18); column 36 and row 20 are the
  // last that can be hit.
  const TargetCase cases[] = {
      {"own column facing right", 0, 15, 3, true},
      {"own column facing left", 1, 15, 3, true},
      {"right edge, two rows below the view", 0, 36, 20, true},
      {"two columns past the view", 0, 37, 10, false},
      {"three rows below the view", 0, 20, 21, false},
      {"above the view", 0, 20, -1, false},
      {"left edge facing left", 1, 0, 10, true},
      {"behind him facing right", 0, 14, 10, false},
      {"behind him facing left", 1, 16, 10, false},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    setUpRoom(1, c.facing);
    Murkle& murkle = walker(0, c.column, c.row);
    press();
    EXPECT_EQ(murkle.state, c.hit ? 0 : -1);
    EXPECT_EQ(slimeUsed, c.hit ? 1 : 0);
    // The pose follows the request and not the hit, so it is expected on a miss too.
    EXPECT_EQ(heroFrame, c.facing == 1 ? 21 : 11);
  }
}

TEST_F(SlimeTest, NearestColumnThenUpperRowThenTableOrder) {
  setUpRoom(4);
  // Entries 0 and 1 are 4 columns away and entry 2 is 7, so entry 2 loses although its row is the
  // highest.
  walker(0, 19, 15);
  walker(1, 19, 6);
  walker(2, 22, 1);
  press();
  EXPECT_EQ(MurkleTable[1].state, 0) << "the upper of the two in the nearer column";
  EXPECT_EQ(MurkleTable[0].state, -1);
  EXPECT_EQ(MurkleTable[2].state, -1);

  setUpRoom(2);
  walker(0, 19, 6);
  walker(1, 19, 6);
  press();
  EXPECT_EQ(MurkleTable[0].state, 0);
  EXPECT_EQ(MurkleTable[1].state, -1);
}

TEST_F(SlimeTest, OnlyWalkingMurklesAreTargets) {
  for (int state : {40, 3, 24}) {
    SCOPED_TRACE(state);
    setUpRoom(1);
    putMurkle(0, 20, 12, state).moveTimer = -1000;
    press();
    EXPECT_EQ(MurkleTable[0].state, state);
    EXPECT_EQ(slimeUsed, 0);
    EXPECT_EQ(MissMark.framesLeft, 10);
  }
}

TEST_F(SlimeTest, MissMarkAboveAndInFrontOfTheHero) {
  for (int facing : {0, 1}) {
    SCOPED_TRACE(facing);
    setUpRoom(0, facing);
    press();
    // Facing right the mark starts in the hero's own column; facing left it starts six columns
    // before, 15 - 6 = 9.
    EXPECT_EQ(MissMark.column, facing == 1 ? 9 : 15);
    EXPECT_EQ(MissMark.row, 8);
    EXPECT_EQ(MissMark.framesLeft, 10);
    EXPECT_EQ(slimeUsed, 0);
  }
}

TEST_F(SlimeTest, EmptySupplyMarksTheTargetAndLeavesIt) {
  setUpRoom(1);
  Murkle& murkle = walker(0, 20, 12);
  slimeUsed = 5;
  press();
  EXPECT_EQ(murkle.state, -1);
  EXPECT_EQ(slimeUsed, 5);
  EXPECT_EQ(MissMark.column, 20);
  EXPECT_EQ(MissMark.row, 12);
  EXPECT_EQ(MissMark.framesLeft, 10);
}

// The used part starts at x 41 - 4 slimeUsed, the whole meter once empty.
TEST_F(SlimeTest, MeterLosesThePortionPoured) {
  setUpRoom(1);
  drawSlimeMeter();
  for (int x = 18; x <= 41; ++x) ASSERT_EQ(meterPixel(x), 13) << x;
  // Four pixels go per portion, 41 - 4 = 37 down to 41 - 16 = 25; the fifth takes all that is
  // left, back to x 18.
  const int firstUsedX[] = {37, 33, 29, 25, 18};
  for (int used = 1; used <= 5; ++used) {
    SCOPED_TRACE(used);
    // The Murkle hit last time no longer walks, so each round needs a fresh target.
    walker(0, 20, 12);
    slimeCooldown = 100;
    press();
    ASSERT_EQ(slimeUsed, used);
    EXPECT_EQ(meterPixel(firstUsedX[used - 1]), 0);
    EXPECT_EQ(meterPixel(41), 0);
    // After the fifth portion the pixel before is x 17, outside the meter.
    if (used < 5) {
      EXPECT_EQ(meterPixel(firstUsedX[used - 1] - 1), 13);
    }
  }
  drawSlimeMeter();
  EXPECT_EQ(meterPixel(18), 0) << "an empty supply paints nothing";
  fillSlime();
  drawSlimeMeter();
  EXPECT_EQ(meterPixel(41), 13);
}

struct RefillCase {
  int difficulty;
  int usedBefore;
  int afterBucket, afterLevelStart;
};

TEST_F(SlimeTest, RefillsByDifficulty) {
  // In these cases a bucket gives back three portions on difficulty 1 and two on 2, a level start
  // two and none; difficulty 0 refills fully. The result stops at 0: on difficulty 1, 2 used minus
  // 3 gives 0.
  const RefillCase cases[] = {
      {0, 4, 0, 0}, {1, 1, 0, 0}, {1, 4, 1, 2}, {1, 2, 0, 0}, {2, 4, 2, 4}, {2, 1, 0, 1}, {2, 5, 3, 5},
  };
  for (const RefillCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.difficulty) + " " + std::to_string(c.usedBefore));
    GameSettings.difficulty = static_cast<int16_t>(c.difficulty);
    slimeUsed = static_cast<int16_t>(c.usedBefore);
    bucketRefill();
    EXPECT_EQ(slimeUsed, c.afterBucket);
    slimeUsed = static_cast<int16_t>(c.usedBefore);
    levelStartRefill();
    EXPECT_EQ(slimeUsed, c.afterLevelStart);
  }
}

TEST_F(SlimeTest, CooldownStopsAtItsTop) {
  setUpRoom(0);
  // One frame reaches 32767, the largest signed 16-bit value; the second must leave it there and
  // not wrap to a negative count.
  slimeCooldown = 32766;
  updateActors();
  updateActors();
  EXPECT_EQ(slimeCooldown, 32767);
  ActionFlags.slime = 1;
  updateActors();
  EXPECT_EQ(MissMark.framesLeft, 10) << "still accepted";
}

}  // namespace
