// The programs as a user starts them: the built executables, headless, on
// data made for the test, with a script of key presses.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "episode_data.h"
#include "support/dump.h"
#include "support/game_run.h"
#include "support/temp_folder.h"

namespace {

using lqtest::Dump;
using lqtest::GameResult;

// What the program printed, its errors in their place among the rest.
GameResult runProgram(const std::string& program, const lqtest::TempFolder& directory, const std::string& script,
                      const std::string& word = "") {
  // The unnamed stream closes at the end of this statement, so the script is completely on disk
  // before the program starts.
  std::ofstream(directory / "script.txt") << script;
  lqtest::GameRun run;
  run.episode = program;
  run.dataDir = directory.path();
  run.script = directory / "script.txt";
  run.maxTicks = 20000;
  if (!word.empty()) run.words.push_back(word);
  run.errorsIntoOutput = true;
  return lqtest::runGame(run);
}

TEST(RunAsUser, Lq3ShowsItsPicturesAndQEndsItWithTheNotice) {
  const lqtest::TempFolder folder;
  const std::string dir = folder.path().string();
  writeEpisodeData(dir, "lq3");
  // Both dumps are scripted before the tap of Q, so the program is still running when they are
  // taken.
  GameResult r = runProgram("lq3", folder,
                            "at 288 dump " + dir +
                                "/early.json\n"
                                "at 960 dump " +
                                dir +
                                "/later.json\n"
                                "at 1000 tap Q\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Dump early(folder / "early.json"), later(folder / "later.json");
  EXPECT_EQ(early.number("storyState"), 1);  // the first picture, waiting for the second
  EXPECT_EQ(later.number("storyState"), 2);
  EXPECT_EQ(later.number("frameDelay"), 8);
  EXPECT_EQ(later.number("soundMode"), 2);  // the headless host has an FM card
  EXPECT_NE(r.output.find("║"), std::string::npos);
  // The prompt belongs to an ending with an error message; a normal quit goes straight to the
  // notice.
  EXPECT_EQ(r.output.find("Press any key"), std::string::npos);
}

TEST(RunAsUser, Lq3WithoutItsLibraryWaitsForAKeyThenShowsTheNotice) {
  const lqtest::TempFolder folder;
  const std::string dir = folder.path().string();
  // The song and the level keep their default of true, so the libraries and the title are what is
  // missing.
  writeEpisodeData(dir, "lq3", {.libraries = false, .wordLibrary = false, .title = false});
  GameResult r = runProgram("lq3", folder, "at 480 tap Return\n");
  EXPECT_EQ(r.exitCode, 0);
  // rfind with position 0 can match only at the very start, so this reads "the output begins
  // with". The text runs on into the notice's first corner, which shows that nothing is printed
  // between the prompt and the notice.
  EXPECT_EQ(
      r.output.rfind("Cannot find lq3.1 in " + dir +
                         "\nCannot find the library file.  Please re-install program.lq3.1lq3.2\nPress any key\n╔",
                     0),
      0u)
      << r.output;
}

TEST(RunAsUser, Lq2OpensItsOwnFiles) {
  const lqtest::TempFolder folder;
  const std::string dir = folder.path().string();
  // A complete set of lq3 files lies beside the incomplete lq2 one: a program that opened the
  // wrong names would find its library and never print this message.
  writeEpisodeData(dir, "lq3");
  writeEpisodeData(dir, "lq2", {.libraries = false, .wordLibrary = false, .title = false});  // its song alone
  GameResult r = runProgram("lq2", folder, "at 96 tap Return\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(
      r.output.rfind(
          "Cannot find lq2.1 in " + dir + "\nCannot find the library file.  Please re-install program.lq2.1lq2.2\n", 0),
      0u)
      << r.output;
  EXPECT_NE(r.output.find("Episode 2"), std::string::npos);
}

TEST(RunAsUser, ATooLongSaveDirectoryIsRefused) {
  const lqtest::TempFolder folder;
  // The word is 122 characters with its "c:". No data files are made, so exit code 2 also shows
  // that the refusal comes before the missing library is noticed, which ends with 0 in the tests
  // above.
  GameResult r = runProgram("lq3", folder, "", "c:" + std::string(120, 'd'));
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("too long"), std::string::npos);
}

}  // namespace
