// The player and high-score files as the program writes them, run in this
// process on the test host.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "levels/score.h"
#include "menus/high_scores.h"
#include "menus/players.h"
#include "program_fixture.h"
#include "shell/shutdown.h"

namespace {

namespace fs = std::filesystem;

constexpr char kProblem[] = "Problem writing high scores to disk\nPress any key\n";

TEST_F(ProgramTest, AHighScoreFileDeletedWhileThePlayerPlaysIsReportedAtTheEnd) {
  writeEpisodeData(directory, "lq3");
  const fs::path high = fs::path(directory) / "high.lq3";
  newPlayerAt(35.0);
  const auto seen = host.onWait;
  host.onWait = [&](const pc::DisplayMemory& memory, uint64_t clock) {
    seen(memory, clock);
    if (clock > 50ull * pc::kPitHz) fs::remove(high);
  };
  quitAt(60.0);
  host.pressAt(65.0, "Space");  // the message waits for a key
  ASSERT_EQ(run({}), 0);
  EXPECT_EQ(output.substr(0, sizeof kProblem - 1), kProblem);
  EXPECT_TRUE(fs::exists(fs::path(directory) / "Ann.lq3"));  // the player's progress is kept all the same
}

TEST_F(ProgramTest, TheHighScoreProblemNeitherHidesAFatalMessageNorStopsThePlayersFile) {
  writeEpisodeData(directory, "lq3");
  newPlayerAt(35.0);
  quitAt(60.0);
  ASSERT_EQ(run({}), 0);
  const fs::path player = fs::path(directory) / "Ann.lq3", high = fs::path(directory) / "high.lq3";
  ASSERT_TRUE(fs::exists(player));

  // The episode's end could not write the table: the player is saved.
  fs::remove(player);
  setErrorText(kHighScoreProblemText);
  savePlayer();
  EXPECT_TRUE(fs::exists(player));

  // A fatal error: the player is not saved, and a table that cannot be
  // written does not replace the message.
  fs::remove(player);
  fs::remove(high);
  setErrorText("Cannot find WORDS file");
  savePlayer();
  EXPECT_FALSE(fs::exists(player));
  score = 500;
  recordHighScore();
  EXPECT_STREQ(ErrorText, "Cannot find WORDS file");
  EXPECT_EQ(HighScoreTable[0].score, 500);
}

}  // namespace
