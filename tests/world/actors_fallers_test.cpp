/*
 * Steps the room's one faller with updateFallers and checks its row, its state and whether it
 * catches the hero. Each test loads the room first and then sets the faller's row and state by
 * hand, so it starts from a known point in the fall.
 */
#include "actors_fixture.h"
#include "play/hero_motion.h"
#include "records/hero_state.h"
#include "world/fallers.h"

namespace {

using FallerTest = ActorsTest;

// The room's faller drops down column 15 from row 0 (the file's 2, less 2)
// to row 17.
TEST_F(FallerTest, FormsAtTheTopThenFallsARowAFrame) {
  loadRoom(0);
  // Column 30 is far from the faller's 15, so nothing stops the fall.
  putHero(30, 18);
  Faller& faller = FallerTable[0];
  ASSERT_EQ(fallerCount, 1);
  ASSERT_EQ(faller.topRow, 0);
  ASSERT_EQ(faller.bottomRow, 17);
  faller.row = faller.topRow;
  faller.state = kFallerForming;
  updateFallers();
  EXPECT_EQ(faller.row, 3);
  EXPECT_EQ(faller.state, kFallerFalling);
  for (int row = 4; row <= 17; ++row) {
    updateFallers();
    ASSERT_EQ(faller.row, row);
  }
  updateFallers();
  EXPECT_EQ(faller.row, 0);
  EXPECT_EQ(faller.state, kFallerForming);
}

struct HitCase {
  int difficulty;
  int heroColumn;
  bool caught;
};

// The hero's box is the faller's column heroCol + 1 or + 2, rows
// heroRow - 3 and - 2.
TEST_F(FallerTest, HurtsOnMediumAndHardOnly) {
  // With the faller in column 15, a hero at 14 or 13 is hit (14 + 1, 13 + 2), but not one at 15 or
  // 12. At row 12 the box is rows 9 and 10, so a fall from 5 hits at 9.
  const HitCase cases[] = {
      {0, 14, false}, {1, 14, true}, {2, 13, true}, {2, 15, false}, {2, 12, false},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.difficulty) + " " + std::to_string(c.heroColumn));
    loadRoom(c.difficulty);
    putHero(c.heroColumn, 12);
    Faller& faller = FallerTable[0];
    faller.row = 5;
    faller.state = kFallerFalling;
    bool caught = false;
    for (int frame = 0; frame < 20 && !caught; ++frame) {
      updateFallers();
      caught = heroCaught != 0;
      if (caught) {
        EXPECT_EQ(faller.state, kFallerHit);
        EXPECT_EQ(faller.row, 9);
      }
    }
    EXPECT_EQ(caught, c.caught);
  }
}

}  // namespace
