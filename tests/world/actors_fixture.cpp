/*
 * Writes a small room as level text, compiles it into the test's level 0 and loads it through the
 * game's own loadLevel. The helpers then overwrite the game's global tables directly, so a test
 * calls loadRoom first and places its figures afterwards.
 */
#include "actors_fixture.h"

#include "level_source.h"
#include "levels/difficulty.h"
#include "levels/level_loader.h"
#include "play/game_loop.h"
#include "play/hero_motion.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "records/random_numbers.h"
#include "records/render_state.h"
#include "world/murkles.h"

namespace {

std::string roomSource() {
  std::string text =
      "sheet 1\n"
      "hero 2 17\n"
      "exit 30 14\n"
      "murkle 10 18  20 18  30 18\n"
      "faller 15 2 17\n"
      "letter 1 1  2 1  3 1  4 1  5 1  6 1  7 1\n"
      "frame 0 2 4  1 6 4  2 10 4  3 14 4  4 18 4  5 22 4  6 26 4\n"
      "tile . none ....\n"
      "tile = 20 ssss\n"
      "map\n";
  // A tile is 2x2 cells: 19 tiles by 10 rows make 38 x 20 cells, and the last row of tiles starts
  // at cell row 18.
  const std::string wall(19, '=');
  text += wall + "\n";
  for (int row = 1; row < 9; ++row) text += "=" + std::string(17, '.') + "=\n";
  return text + wall + "\n";
}

}  // namespace

void ActorsTest::SetUp() {
  LevelTest::SetUp();
  writeLevel(0, tools::parseLevelSource("room.level", roomSource()));
}

void ActorsTest::loadRoom(int difficulty, int murkles) {
  GameSettings.difficulty = static_cast<int16_t>(difficulty);
  levelIndex = 0;
  // No level has the number -1, so a room changed by an earlier test or loop round does not pass
  // for the one wanted.
  loadedLevel = -1;
  ASSERT_EQ(loadLevel(), 1);
  ASSERT_EQ(scrollX, 0);
  ASSERT_EQ(scrollY, 0);
  placeMurklesAtStarts();
  // Placing the Murkles keeps their timers, so they are cleared separately.
  for (Murkle& murkle : MurkleTable) murkle.moveTimer = 0;
  murkleCount = static_cast<int16_t>(murkles);
  heroCaught = 0;
  pouring = 0;
}

void ActorsTest::putHero(int column, int row, int facing) {
  heroCol = static_cast<int16_t>(column);
  heroRow = static_cast<int16_t>(row);
  heroFacing = static_cast<int16_t>(facing);
}

// Leaves moveTimer and murkleCount alone: a test sets the timer itself, and `index` must be below
// the count for the Murkle to take part.
Murkle& ActorsTest::putMurkle(int index, int column, int row, int state) {
  Murkle& murkle = MurkleTable[index];
  murkle.column = static_cast<int16_t>(column);
  murkle.row = static_cast<int16_t>(row);
  murkle.state = static_cast<int16_t>(state);
  murkle.kind = 0;
  murkle.jump = -1;
  murkle.walkStep = 0;
  return murkle;
}

void ActorsTest::setCells(int fromColumn, int toColumn, int row, uint8_t code) {
  for (int column = fromColumn; column <= toColumn; ++column) setCellCode(column, row, code);
}

void ActorsTest::seedWhere(int count, const std::function<bool(const std::vector<int>&)>& wanted) {
  for (uint32_t seed = 1; seed < 100000; ++seed) {
    seedRandom(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(randomValue());
    if (wanted(values)) {
      // The search has used up the values, so the seed is set again. Call this last before the
      // update, or other draws shift the sequence.
      seedRandom(seed);
      return;
    }
  }
  FAIL() << "no seed gives the values wanted";
}
