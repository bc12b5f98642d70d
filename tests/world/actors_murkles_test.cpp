/*
 * Drives updateMurkles, and updateActors for whole frames, over the small room and checks where
 * each Murkle ends up. A test loads the room, places hero and Murkles, changes single cells and
 * picks a seed whose next draws force the choice it wants; a draw taken in between would shift
 * that choice. A figure's row is the cell under its feet, so standing at row 18 means standing on
 * the floor. The tables are global and outlive a test, which is why demoMode is put back to 0
 * after use.
 */
#include <string>

#include "actors_fixture.h"
#include "levels/difficulty.h"
#include "platform/inspect.h"
#include "play/hero_motion.h"
#include "records/demo_mode.h"
#include "records/hero_state.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/random_numbers.h"
#include "records/render_state.h"
#include "world/actors.h"
#include "world/murkles.h"
#include "world/slime.h"
#include "world/world.h"

namespace {

// The difficulty numbers and cell codes the tests pass to loadRoom and setCellCode.
constexpr int kHard = 2, kEasy = 0;
constexpr uint8_t kSolid = 's', kLadder = 't', kEmpty = ' ';

using MurkleTest = ActorsTest;

// Hard: a step every other frame, a random direction when random(10) is 0.
struct WalkCase {
  // In rows that do not wander, wanderDraw only narrows the choice of seed.
  const char* name;
  int column, heroColumn;
  bool wander;     // random(10) is 0 ...
  int wanderDraw;  // ... and then random(3) gives this
  int expected;
};

TEST_F(MurkleTest, StepsTowardsTheHeroOrAtRandomWithinTheLevel) {
  const WalkCase cases[] = {
      {"same column walks right", 10, 10, false, 0, 11},
      {"hero to the right", 10, 20, false, 0, 11},
      {"hero to the left", 10, 5, false, 0, 9},
      {"random left", 10, 20, true, 0, 9},
      {"random stay", 10, 20, true, 1, 10},
      {"random right", 10, 5, true, 2, 11},
      {"held at the left edge", 4, 0, false, 0, 4},
      {"held at the right edge", 31, 36, false, 0, 31},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    loadRoom(kHard);
    putHero(c.heroColumn, kFloorRow);
    Murkle& murkle = putMurkle(0, c.column, kFloorRow);
    // On Hard the step comes when the timer reaches 2, so from 1 a single update takes it and sets
    // the timer back to 0.
    murkle.moveTimer = 1;
    // v[0] is the draw that decides whether to wander and v[1] the one that gives the direction: 0
    // left, 1 stay, 2 right.
    seedWhere(2, [&](const std::vector<int>& v) { return (v[0] % 10 == 0) == c.wander && v[1] % 3 == c.wanderDraw; });
    updateMurkles();
    EXPECT_EQ(murkle.column, c.expected);
    EXPECT_EQ(murkle.moveTimer, 0);
    EXPECT_EQ(murkle.row, kFloorRow);
  }
}

// random(12 - 14) on Easy is random(-2): a value from the generator, 0 or 1.
TEST_F(MurkleTest, EasyWandersOnHalfTheStepsAndWaitsSevenFrames) {
  for (bool wander : {false, true}) {
    SCOPED_TRACE(wander ? "wanders" : "walks on");
    loadRoom(kEasy);
    putHero(20, kFloorRow);
    Murkle& murkle = putMurkle(0, 10, kFloorRow);
    // The seed is set before the six waiting frames, so the expected step relies on those frames
    // drawing nothing. Wandering with a 0 goes left to 9; otherwise the hero at 20 draws it right
    // to 11.
    seedWhere(2, [&](const std::vector<int>& v) { return (v[0] % 2 == 0) == wander && v[1] % 3 == 0; });
    for (int frame = 1; frame <= 6; ++frame) updateMurkles();
    EXPECT_EQ(murkle.column, 10) << "no step before the seventh frame";
    updateMurkles();
    EXPECT_EQ(murkle.column, wander ? 9 : 11);
  }
}

struct WallCase {
  int column, row;  // of the solid cell, relative to the Murkle after its step
  bool refused;
};

// Kind 2 is 4 cells tall; the box is its body's rows, one column to the
// left of it and two beyond its 3-column image.
TEST_F(MurkleTest, StepRefusedWhenAWallStandsInTheSixColumnBox) {
  // The refused cells lie in columns -1 to 4 and rows -1 to -4, the corners among them. The last
  // three lie one cell outside: to the right, to the left and above the head.
  const WallCase cases[] = {
      {-1, -1, true}, {0, -1, true},  {4, -1, true},   {4, -4, true},
      {2, -2, true},  {5, -1, false}, {-2, -1, false}, {4, -5, false},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
    loadRoom(kHard);
    putHero(30, kFloorRow);
    Murkle& murkle = putMurkle(0, 10, kFloorRow);
    murkle.kind = 2;
    murkle.moveTimer = 1;
    // Column 11 is where the step would lead. With a wall at 10, for example, the Murkle stays at
    // 10, and with one at 16 it reaches 11.
    setCellCode(11 + c.column, kFloorRow + c.row, kSolid);
    // No wandering, so the step goes right, towards the hero.
    seedWhere(1, [](const std::vector<int>& v) { return v[0] % 10 != 0; });
    updateMurkles();
    EXPECT_EQ(murkle.column, c.refused ? 10 : 11);
  }
}

struct LadderCase {
  const char* name;
  int heroRowBelow;  // hero's row minus the Murkle's
  int state;
  bool drawIsZero;  // random(4) at the ladder cell
  bool dropsThrough;
};

TEST_F(MurkleTest, LadderLetsAWalkingMurkleDropTowardsAHeroWellBelow) {
  // A drop needs all of it at once: the hero at least three rows below, a draw of 0 and a Murkle
  // that is walking. Otherwise the ladder bears it like a floor and its row stays.
  const LadderCase cases[] = {
      {"three rows below, lucky draw", 3, -1, true, true},
      {"far below, lucky draw", 8, -1, true, true},
      {"three rows below, other draw", 3, -1, false, false},
      {"two rows below", 2, -1, true, false},
      {"same row", 0, -1, true, false},
      {"hero above", -5, -1, true, false},
      {"being slimed", 3, 5, true, false},
  };
  for (const LadderCase& c : cases) {
    SCOPED_TRACE(c.name);
    loadRoom(kHard);
    const int row = 8;
    putHero(25, row + c.heroRowBelow);
    // The timer is still 0 from loadRoom, so this update takes no step across and a change of row
    // can only come from the ladder.
    Murkle& murkle = putMurkle(0, 10, row, c.state);
    setCellCode(10, row, kLadder);  // the only cell under it
    seedWhere(2, [&](const std::vector<int>& v) { return (v[0] % 4 == 0) == c.drawIsZero && v[1] % 16 != 0; });
    updateMurkles();
    EXPECT_EQ(murkle.row, c.dropsThrough ? row + 1 : row);
  }
}

TEST_F(MurkleTest, FallsWhereNothingBearsItAndLeavesTheLevelAtTheBottom) {
  loadRoom(kHard, 2);
  putHero(30, kFloorRow);
  putMurkle(0, 10, 8);
  putMurkle(1, 20, 19);
  // Opens the floor under the second Murkle, which then falls from row 19, the last of the room,
  // and is removed. The first hangs in the open air at row 8 and falls one row.
  setCells(19, 22, 19, kEmpty);
  seedRandom(5);
  updateMurkles();
  EXPECT_EQ(MurkleTable[0].row, 9);
  EXPECT_EQ(murkleCount, 1) << "the one below row 19 is gone";
}

TEST_F(MurkleTest, JumpRisesNineRowsAtMostAndEndsAtTheCeiling) {
  loadRoom(kHard);
  putHero(10, 8);
  Murkle& murkle = putMurkle(0, 10, 16);
  setCells(9, 12, 16, kSolid);
  // A jump of 0 is one just begun and -1 is none. Each frame raises the Murkle one row, from 16 to
  // 7 after nine.
  murkle.jump = 0;
  murkle.moveTimer = -100;  // no steps across
  for (int frame = 1; frame <= 9; ++frame) {
    updateMurkles();
    EXPECT_EQ(murkle.row, 16 - frame);
  }
  EXPECT_EQ(murkle.jump, -1);

  loadRoom(kHard);
  putHero(10, 8);
  Murkle& low = putMurkle(0, 10, 16);
  setCells(9, 12, 16, kSolid);
  setCellCode(12, 10, kSolid);  // over the head's last column, two rows above it
  // The rise gets from 16 to 14 in two frames; the third meets the solid cell, moves nothing and
  // ends the jump.
  low.jump = 0;
  low.moveTimer = -100;
  updateMurkles();
  updateMurkles();
  EXPECT_EQ(low.row, 14);
  updateMurkles();
  EXPECT_EQ(low.row, 14) << "the head met the ceiling";
  EXPECT_EQ(low.jump, -1);
}

struct ContactCase {
  int column, row;  // relative to the hero
  bool caught;
};

TEST_F(MurkleTest, WalkingMurkleCatchesTheHeroInsideItsBox) {
  // The box is columns -1 to 3 and rows -3 to 1 from the hero. The first four cases touch its
  // sides from within, the last four stand one cell outside.
  const ContactCase cases[] = {
      {-1, 0, true},  {3, 0, true},  {0, -3, true},  {0, 1, true},
      {-2, 0, false}, {4, 0, false}, {0, -4, false}, {0, 2, false},
  };
  for (const ContactCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
    loadRoom(kHard);
    putHero(15, 10);
    putMurkle(0, 15 + c.column, 10 + c.row);
    // Ground under the Murkle, or it would fall a row before contact is checked and spoil the
    // offset.
    setCells(10, 22, 10 + c.row, kSolid);
    seedWhere(1, [](const std::vector<int>& v) { return v[0] % 16 != 0; });
    updateMurkles();
    EXPECT_EQ(heroCaught, c.caught ? 1 : 0);
  }
}

TEST_F(MurkleTest, SlimedMurkleStillFallsButNeverCatches) {
  loadRoom(kHard);
  putHero(10, 10);
  // After falling to row 9 it is one row above the hero in the same column, where a walking Murkle
  // would catch. The timer of 1 makes this a step frame, on which the jump is cancelled.
  Murkle& murkle = putMurkle(0, 10, 8, 5);
  murkle.jump = 3;
  murkle.moveTimer = 1;
  updateMurkles();
  EXPECT_EQ(murkle.jump, -1) << "a pour cancels the jump at the step";
  EXPECT_EQ(murkle.row, 9);
  EXPECT_EQ(murkle.column, 10);
  EXPECT_EQ(heroCaught, 0);
}

TEST_F(MurkleTest, AppearsStunnedForTwentyNineFramesThenWalks) {
  loadRoom(kHard, 2);
  putHero(30, kFloorRow);
  murkleAppears(12, 15);
  // The new Murkle is added behind the two already there, at place 2, and one row below the row
  // given.
  ASSERT_EQ(murkleCount, 3);
  Murkle& murkle = MurkleTable[2];
  EXPECT_EQ(murkle.row, 16);
  // Something to stand on, so that only the state changes while it is stunned.
  setCells(11, 14, 16, kSolid);
  for (int frame = 1; frame <= 29; ++frame) {
    updateMurkles();
    // The state counts down from 64 to 35 in 29 frames, and the thirtieth sets it to -1, walking.
    ASSERT_EQ(murkle.state, 64 - frame);
  }
  EXPECT_EQ(murkle.column, 12) << "stunned, it does not move";
  updateMurkles();
  EXPECT_EQ(murkle.state, -1);
}

TEST_F(MurkleTest, AppearingInAFullTableReplacesTheLast) {
  // Ten fill the table, so the count stays and place 9 is overwritten. In a demo its kind is then
  // 9 mod 4 = 1.
  loadRoom(kHard, 10);
  demoMode = 1;
  murkleAppears(12, 15);
  demoMode = 0;
  EXPECT_EQ(murkleCount, 10);
  EXPECT_EQ(MurkleTable[9].column, 12);
  EXPECT_EQ(MurkleTable[9].state, 64);
  EXPECT_EQ(MurkleTable[9].kind, 1) << "in a demo the kind is its place mod 4";
}

// The puddle at place 1 is out of view and goes; the Murkles behind move up
// and the one now at place 1 still moves in this frame, with place 1's timer.
TEST_F(MurkleTest, RemovalKeepsTheOrderAndVisitsTheMovedEntry) {
  loadRoom(kHard, 4);
  putHero(30, kFloorRow);
  putMurkle(0, 6, 4);
  putMurkle(1, 35, 4, 24);
  putMurkle(2, 8, 4);
  putMurkle(3, 12, 4);
  // Timers of -10, -20, -30 and -40 tell the places apart, and none comes near a step. They stay
  // with their places when the entries move up: place 1 goes from -20 to -19 for the puddle and to
  // -18 for the entry that took its place.
  for (int i = 0; i < 4; ++i) MurkleTable[i].moveTimer = static_cast<int16_t>(-10 * (i + 1));
  updateMurkles();
  ASSERT_EQ(murkleCount, 3);
  const int columns[] = {6, 8, 12};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(MurkleTable[i].column, columns[i]);
    EXPECT_EQ(MurkleTable[i].row, 5) << "fell one row in this frame: " << i;
  }
  EXPECT_EQ(MurkleTable[0].moveTimer, -9);
  EXPECT_EQ(MurkleTable[1].moveTimer, -18) << "visited twice: the puddle, then the moved entry";
  EXPECT_EQ(MurkleTable[2].moveTimer, -29);
  EXPECT_EQ(MurkleTable[3].moveTimer, -40) << "no longer active";
}

TEST_F(MurkleTest, FrozenOutsideTheActivityBox) {
  loadRoom(kHard, 2);
  putHero(30, kFloorRow);
  // The same cell from which a puddle was removed above. A walking Murkle there is kept but does
  // not fall, though its timer still counts from 0 to 1.
  putMurkle(0, 35, 4);
  putMurkle(1, 20, 4, 24);
  updateMurkles();
  EXPECT_EQ(MurkleTable[0].row, 4) << "out of the box: no fall";
  EXPECT_EQ(MurkleTable[0].moveTimer, 1);
  EXPECT_EQ(murkleCount, 2) << "a puddle in the box stays";
}

TEST_F(MurkleTest, LevelStartPutsAllTenOnTheirStartCells) {
  loadRoom(kHard, 3);
  // The seventh value is the timer and the last two are the start cell. The others are filler that
  // the placing has to overwrite.
  MurkleTable[0] = Murkle{1, 2, 3, 4, 5, 6, 7, 10, 18};
  placeMurklesAtStarts();
  EXPECT_EQ(MurkleTable[0].column, 10);
  EXPECT_EQ(MurkleTable[0].row, 18);
  EXPECT_EQ(MurkleTable[0].state, -1);
  EXPECT_EQ(MurkleTable[0].jump, -1);
  EXPECT_EQ(MurkleTable[0].walkStep, 0);
  EXPECT_EQ(MurkleTable[0].moveTimer, 7) << "the timer belongs to the place";
  EXPECT_EQ(MurkleTable[2].column, 30);
}

// In a demo every frame starts from the same seed, whatever came before.
TEST_F(MurkleTest, DemoReseedRepeatsTheRandomChoices) {
  auto wanderingStep = [this](bool demo, uint32_t earlierSeed) {
    loadRoom(kHard, 3);
    putHero(20, kFloorRow);
    // With timers at 1 all three step in this one frame, so their columns show the random choices.
    for (int i = 0; i < 3; ++i) putMurkle(i, 8 + 6 * i, kFloorRow).moveTimer = 1;
    seedRandom(earlierSeed);
    // In a demo updateActors seeds the generator afresh, which makes the seed set just before
    // count for nothing.
    demoMode = demo ? 1 : 0;
    updateActors();
    demoMode = 0;
    std::vector<int> columns;
    for (int i = 0; i < 3; ++i) columns.push_back(MurkleTable[i].column);
    return columns;
  };
  const std::vector<int> first = wanderingStep(true, 1);
  for (uint32_t seed : {2u, 77u, 4000u}) EXPECT_EQ(wanderingStep(true, seed), first) << seed;
  bool differs = false;
  // A single seed could give the same columns by chance, so up to 49 are tried and one that
  // differs is enough.
  for (uint32_t seed = 1; seed < 50 && !differs; ++seed) differs = wanderingStep(false, seed) != first;
  EXPECT_TRUE(differs) << "outside a demo the earlier draws matter";
}

TEST_F(MurkleTest, SameRunTwiceGivesTheSameState) {
  auto run = [this] {
    loadRoom(kHard, 3);
    // Slime, the faller's state and the generator carry over from the run before, so each is put
    // back by hand. Any new state that outlives a load and reaches the report needs the same, or
    // the two runs differ.
    resetSlime();
    FallerTable[0].state = 0;  // as at program start; a load keeps it
    seedRandom(31);
    placeMurklesAtStarts();
    // Takes place 3, after the room's three, and starts out stunned.
    murkleAppears(20, 10);
    putHero(16, kFloorRow);
    setCells(14, 17, 12, kLadder);
    for (int frame = 0; frame < 300; ++frame) {
      // Moves the hero up after 40 frames, so the Murkles have to deal with one above them as
      // well.
      if (frame == 40) heroRow = 8;
      updateActors();
    }
    return pc::inspectJson();
  };
  // The tables are registered once, before both runs, and each run reads their values at its end.
  pc::clearInspect();
  // Not the words and the secret word: they change from load to load.
  inspectLevelTables();
  inspectRenderState();
  inspectWorld();
  const std::string first = run();
  EXPECT_EQ(run(), first);
  // Two empty reports would be equal too. This entry shows that the tables are in it and that the
  // Murkle which appeared at place 3 has got over its stun.
  EXPECT_NE(first.find("\"MurkleTable.3.state\": -1"), std::string::npos) << first;
}

}  // namespace
