// The bot's remake, as the next engineer runs it: an output directory it
// cannot write is refused before any play, and the settings stay as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/built_game.h"
#include "support/game_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(BotRemake, AnOutputDirectoryThatCannotBeWrittenIsRefusedAndTheSettingsKept) {
  lqtest::TempFolder folder;
  const std::string settings = "lq2.d4 level 4 seed 1 budget 16 end exit after 1 bytes: 7 words, 1 books\n";
  std::ofstream(folder / "settings.txt") << settings;
  std::ofstream(folder / "a_file") << "not a directory";
  for (const std::string& out : {folder / "missing", folder / "a_file"}) {
    SCOPED_TRACE(out);
    const lqtest::GameResult result = lqtest::runProgram(
        {LQ_BOT_LQ2, "--data", lqtest::builtData("lq2").string(), "remake", folder / "settings.txt", out});
    EXPECT_EQ(result.exitCode, 2) << result.both();
    EXPECT_EQ(result.errors, "cannot write the demos into " + out + ": no such directory, or not writable\n");
    EXPECT_EQ(lqtest::readAll(folder.path() / "settings.txt"), settings);
  }
}

}  // namespace
