#pragma once
// A small walled room made with the level compiler and loaded as the game
// loads it: 38 x 20 cells, solid on every side, the floor's top at row 18,
// the view at (0, 0). Tests put the hero and the Murkles where they need
// them and poke single cells.
#include <functional>
#include <vector>

#include "level_fixture.h"
#include "records/level_tables.h"

constexpr int kFloorRow = 18;

class ActorsTest : public LevelTest {
 protected:
  void SetUp() override;

  // Loads the room on this difficulty; murkleCount then holds `murkles`,
  // all walking, with their move timers at 0.
  void loadRoom(int difficulty, int murkles = 1);
  void putHero(int column, int row, int facing = 0);
  Murkle& putMurkle(int index, int column, int row, int state = -1);
  void setCells(int fromColumn, int toColumn, int row, uint8_t code);

  // Seeds the generator with the first seed whose next `count` values
  // (0..32767) satisfy `wanted`; the test fails when none up to 100000 does.
  void seedWhere(int count, const std::function<bool(const std::vector<int>&)>& wanted);
};
