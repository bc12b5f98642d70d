// What the built program holds as it starts, before any level is loaded:
// values a first level inherits from the start, not from a test's reset.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/dump.h"
#include "support/game_run.h"
#include "support/temp_folder.h"

namespace {

TEST(ProgramStart, TheMurklesMoveTimersStartZeroToNine) {
  for (const char* episode : {"lq3", "lq2"}) {
    SCOPED_TRACE(episode);
    lqtest::TempFolder folder(episode);
    std::ofstream(folder / "script.txt") << "at 1 dump " << (folder / "start.json") << "\nat 2 close\n";
    lqtest::GameRun game;
    game.episode = episode;
    game.script = folder.path() / "script.txt";
    const lqtest::GameResult result = lqtest::runGame(game);
    ASSERT_EQ(result.exitCode, 0) << result.both();
    const lqtest::Dump start(folder.path() / "start.json");
    ASSERT_TRUE(start.present());
    EXPECT_EQ(start.number("loadedLevel"), -1);  // no level has touched them yet
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(start.number("MurkleTable." + std::to_string(i) + ".moveTimer"), i) << "table place " << i;
    }
  }
}

}  // namespace
