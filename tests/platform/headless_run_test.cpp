// Runs the real program on the headless host, as a test harness would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/built_game.h"
#include "support/game_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Start-up plays the first song; without it the program ends there.
    fs::copy_file(lqtest::builtData("lq3") / "lq3.4", directory / "lq3.4");
  }

  void writeScript(const std::string& text) { std::ofstream(directory / "run.txt") << text; }
  // The exit code; what the program printed goes to err.txt.
  int run(const std::string& arguments) {
    lqtest::GameRun game;
    game.dataDir = ".";  // the test's folder, not the episode data the program finds by default
    game.workDir = directory.path();
    std::istringstream words(arguments);
    for (std::string word; words >> word;)
      if (word != "--headless") game.words.push_back(word);
    const lqtest::GameResult result = lqtest::runGame(game);
    std::ofstream(directory / "err.txt") << result.errors;
    return result.exitCode;
  }
  std::string read(const std::string& name) { return lqtest::readAll(directory / name); }

  lqtest::TempFolder directory;
};

TEST_F(HeadlessRunTest, SameScriptGivesTheSameFilesEveryTime) {
  writeScript(
      "at 5 shot early.png\n"
      "at 30 dump state.json\n"
      "at 40 shot late.png\n"
      "at 48 tap Space\n");
  std::string first[3], second[3];
  for (std::string* files : {first, second}) {
    ASSERT_EQ(run("--headless --script run.txt --audio-out sound.wav"), 0) << read("err.txt");
    files[0] = read("late.png");
    files[1] = read("sound.wav");
    files[2] = read("state.json");
  }
  EXPECT_EQ(first[0], second[0]);
  EXPECT_EQ(first[1], second[1]);
  EXPECT_EQ(first[2], second[2]);
  EXPECT_EQ(first[0].substr(1, 3), "PNG");
  EXPECT_EQ(first[0], read("early.png"));  // nothing moves on the screen
  // The program ends at the key, half a second in: 24,000 samples after the header.
  EXPECT_EQ(first[1].size(), 44u + 2 * 24000);
  EXPECT_EQ(first[1].substr(0, 4), "RIFF");
  EXPECT_NE(first[2].find("\"biosTickCount\": 655440"), std::string::npos) << first[2];  // 10:00 and 5 ticks
  EXPECT_NE(first[2].find("\"videoMode\": 3"), std::string::npos);  // no library here: its message, in text mode
}

TEST_F(HeadlessRunTest, BadScriptStopsBeforeAnythingRuns) {
  writeScript("at 5 shot a.png\nat 8 wiggle Space\n");
  EXPECT_EQ(run("--headless --script run.txt --audio-out sound.wav"), 2);
  EXPECT_EQ(read("err.txt"), "run.txt: script line 2: unknown command 'wiggle': at 8 wiggle Space\n");
  EXPECT_FALSE(fs::exists(directory / "a.png"));
  EXPECT_FALSE(fs::exists(directory / "sound.wav"));
}

TEST_F(HeadlessRunTest, FileThatCannotBeWrittenFailsTheRun) {
  writeScript("at 5 shot no/such/folder/a.png\nat 6 close\n");
  EXPECT_EQ(run("--headless --script run.txt"), 3);
  EXPECT_EQ(read("err.txt").substr(0, 46), "script line 1: cannot write no/such/folder/a.p");
  EXPECT_EQ(run("--headless --max-ticks 2 --audio-out /dev/full"), 3);
  EXPECT_EQ(read("err.txt"), "cannot write all of /dev/full\n");
}

TEST_F(HeadlessRunTest, MaxTicksClosesTheProgram) {
  EXPECT_EQ(run("--headless --max-ticks 20 --audio-out sound.wav"), 0) << read("err.txt");
  EXPECT_EQ(read("sound.wav").size(), 44u + 2 * 10000);  // 20/96 s
  EXPECT_EQ(run("--headless --frobnicate"), 2);
  EXPECT_EQ(read("err.txt").substr(0, 26), "unknown option --frobnicat");
}

// Neither a forgotten "close" nor a script that reads as nothing can leave a
// CI job waiting.
TEST_F(HeadlessRunTest, EveryRunEnds) {
  // No library here: the message waits for a key that never comes, until the
  // default limit closes the game.
  writeScript("at 345599 dump last.json\n");
  EXPECT_EQ(run("--headless --script run.txt"), 0) << read("err.txt");
  EXPECT_TRUE(fs::exists(directory / "last.json"));
  fs::create_directory(directory / "scripts");
  EXPECT_EQ(run("--headless --script scripts"), 2);
  EXPECT_EQ(read("err.txt"), "the script scripts is not a regular file\n");
  EXPECT_EQ(run("--headless --script /dev/null"), 2);
  EXPECT_EQ(read("err.txt"), "the script /dev/null is not a regular file\n");
}

}  // namespace
