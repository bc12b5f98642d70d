// Who is playing, end to end: the built programs on their built data, a
// name typed at the name entry, the player's file and the high scores
// written where the README says, read back at the next start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "menus/high_score_table.h"
#include "menus/player_record.h"
#include "support/built_game.h"
#include "support/dump.h"
#include "support/game_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The name entry is open by tick 3,400; a new player's figure choice and
// the story follow it.
const std::string kNewAnn =
    "at 3400 type ann\nat 3420 tap Return\nat 3440 tap Return\nat 3460 press Escape\nat 3469 tap Return\nat 3478 "
    "release Escape\n";

struct Episode {
  const char* name;
  const char* fixture;  // the seven-words level, so that a script can score
  const char* otherSuffix;
};

const Episode kEpisodes[] = {{"lq3", LQ_E2E_SEVEN_WORDS_LQ3, ".lq2"}, {"lq2", LQ_E2E_SEVEN_WORDS_LQ2, ".lq3"}};

// One player's data folder, kept from run to run.
class Session {
 public:
  explicit Session(const Episode& e) : episode(e), data(std::string(e.name) + "_data"), work(std::string(e.name)) {
    lqtest::copyBuiltData(e.name, data.path());
    fs::copy_file(e.fixture, data.path() / (std::string(e.name) + ".S0"), fs::copy_options::overwrite_existing);
  }

  // Runs the script ("DIR" names the work folder); gives the exit code.
  int run(std::string script, const std::vector<std::string>& words = {}) {
    script = std::regex_replace(script, std::regex("\\b(DIR|SHOTS)\\b"), work.path().string());
    std::ofstream(work / "script.txt") << script;
    lqtest::GameRun game;
    game.episode = episode.name;
    game.dataDir = data.path();
    game.script = work / "script.txt";
    game.maxTicks = 30000;
    game.words = words;
    last = lqtest::runGame(game);
    return last.exitCode;
  }

  lqtest::Dump dump(const std::string& name) const { return lqtest::Dump(work.path() / (name + ".json")); }
  std::string suffix() const { return std::string(".") + episode.name; }
  fs::path file(const std::string& name) const { return data.path() / name; }

  bool player(const std::string& name, PlayerRecord& record) const {
    const std::string bytes = lqtest::readAll(file(name + suffix()));
    return !bytes.empty() && readPlayerRecord(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), record);
  }
  HighScoreList highScores() const {
    const std::string bytes = lqtest::readAll(file(std::string("high.") + episode.name));
    return readHighScores(reinterpret_cast<const uint8_t*>(bytes.data()), std::min(bytes.size(), kHighScoreFileMax));
  }

  const Episode& episode;
  lqtest::TempFolder data, work;
  lqtest::GameResult last;
};

std::string seventhWordsScript() { return lqtest::readAll(fs::path(LQ_E2E_SCRIPTS) / "seven_words.txt"); }

class Players : public ::testing::TestWithParam<Episode> {};

TEST_P(Players, ANewPlayerPlaysScoresAndComesBackToTheSameLevelAndScore) {
  Session s(GetParam());
  // The whole seven-words level: seven matches, the exit, level 2; then the
  // window is closed, which saves as quitting does.
  ASSERT_EQ(s.run(seventhWordsScript()), 0) << s.last.both();
  PlayerRecord saved;
  ASSERT_TRUE(s.player("Ann", saved)) << "no player file in the data directory";
  EXPECT_EQ(saved.levelIndex, 1);
  EXPECT_EQ(saved.heroFigure, 1);  // the left figure
  EXPECT_GT(saved.score, 0);
  EXPECT_GT(saved.wordsOffset, 0);
  const HighScoreList table = s.highScores();
  EXPECT_STREQ(table[0].name.data(), "Ann");
  EXPECT_EQ(table[0].score, saved.score);

  // Again with the same name, typed in another case: welcome back, the
  // closing picture, then Return in the menu.
  ASSERT_EQ(s.run("at 3400 type ANN\nat 3420 tap Return\nat 3430 dump DIR/welcome.json\n"
                  "at 3800 dump DIR/before.json\nat 3950 dump DIR/closing.json\nat 3960 tap Return\n"
                  "at 4800 dump DIR/playing.json\nat 4900 tap Q\nat 4910 tap Q\n"),
            0);
  EXPECT_EQ(s.dump("welcome").number("storyState"), 10);  // only the closing picture to come
  EXPECT_EQ(s.dump("welcome").number("score"), saved.score);
  EXPECT_EQ(s.dump("welcome").number("levelIndex"), 1);
  EXPECT_EQ(s.dump("before").number("storyState"), 10);
  EXPECT_EQ(s.dump("closing").number("storyState"), 8);  // shown once, after 6 seconds
  const lqtest::Dump playing = s.dump("playing");
  EXPECT_EQ(playing.number("levelIndex"), 1);
  EXPECT_EQ(playing.number("loadedLevel"), 1);
  EXPECT_EQ(playing.number("score"), saved.score);
  EXPECT_EQ(playing.number("heroFigure"), 1);
  EXPECT_EQ(playing.number("storyState"), 8);
  // The first load takes the seven words after those saved.
  EXPECT_GT(playing.number("wordsOffset"), saved.wordsOffset);
  EXPECT_NE(playing.text("WordSlots.0"), std::string(saved.words[0].data()));
  PlayerRecord again;
  ASSERT_TRUE(s.player("Ann", again));
  EXPECT_EQ(again.levelIndex, 1);
  EXPECT_EQ(again.score, saved.score);
}

TEST_P(Players, TheStoryPicturesComeInOrderAndEscCutsThemShort) {
  Session s(GetParam());
  std::string script = "at 3400 type bo\nat 3420 tap Return\nat 3440 tap Return\n";
  // Each key shows the next picture; after the fifth one more key opens the
  // menu, where Return starts the play.
  for (int step = 0; step < 5; ++step) {
    const int at = 3500 + 100 * step;
    script += "at " + std::to_string(at) + " tap Space\n";
    script += "at " + std::to_string(at + 50) + " dump DIR/story" + std::to_string(step) + ".json\n";
  }
  script +=
      "at 4100 dump DIR/waiting.json\nat 4200 tap Space\nat 4220 tap Return\nat 4600 dump DIR/after.json\nat 4700 "
      "close\n";
  ASSERT_EQ(s.run(script), 0);
  for (int step = 0; step < 5; ++step) EXPECT_EQ(s.dump("story" + std::to_string(step)).number("storyState"), step + 1);
  EXPECT_EQ(s.dump("waiting").number("firstLoad"), 1);  // the level waits behind the last picture
  EXPECT_EQ(s.dump("after").number("storyState"), 5);
  EXPECT_EQ(s.dump("after").number("firstLoad"), 0);

  ASSERT_EQ(s.run("at 3400 type cy\nat 3420 tap Return\nat 3440 tap Return\nat 3460 press Escape\nat 3469 tap Return\n"
                  "at 3478 release Escape\nat 3508 dump DIR/cut.json\nat 4008 dump DIR/played.json\nat 4108 close\n"),
            0);
  EXPECT_EQ(s.dump("cut").number("storyState"), 7);
  EXPECT_EQ(s.dump("played").number("firstLoad"), 0);  // no key after the story: the menu's Return began the play
}

TEST_P(Players, QAloneQuitsAndIsNoName) {
  struct Case {
    const char* typed;
    bool quits;
    const char* file;
  };
  const Case cases[] = {{"q", true, nullptr}, {"Q", true, nullptr}, {"qa", false, "Qa"}, {"q q", false, "Q_q"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Session s(GetParam());
    ASSERT_EQ(s.run("at 3400 type " + std::string(c.typed) +
                    "\nat 3420 tap Return\nat 3430 dump DIR/asked.json\nat 3440 tap Return\n"
                    "at 3460 press Escape\nat 3469 tap Return\nat 3478 release Escape\nat 4008 close\n"),
              0);
    EXPECT_EQ(s.dump("asked").present(), !c.quits);
    if (c.file != nullptr) {
      PlayerRecord r;
      EXPECT_TRUE(s.player(c.file, r));
    }
    int files = 0;
    for (const auto& entry : fs::directory_iterator(s.data.path()))
      files += entry.path().extension() == s.suffix() && entry.path().stem() != "high";
    EXPECT_EQ(files, c.file ? 1 : 0);
  }
}

TEST_P(Players, APlayerFromTheOtherEpisodeKeepsTheFigureAndStartsAtLevelOne) {
  Session s(GetParam());
  PlayerRecord other;
  other.levelIndex = 6;
  other.heroFigure = 0;
  other.score = 4321;
  other.wordsOffset = 400;
  other.difficulty = 2;
  other.keysRedefined = 1;
  other.keys = {32, 30, 17, 31, 57};
  for (auto& w : other.words) std::strcpy(w.data(), "owl");
  uint8_t bytes[kPlayerRecordMax];
  const std::size_t n = writePlayerRecord(other, bytes);
  std::ofstream(s.file(std::string("Ann") + GetParam().otherSuffix), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(n));

  ASSERT_EQ(s.run("at 3400 type ann\nat 3420 tap Return\nat 3430 dump DIR/welcome.json\n"
                  "at 4300 tap Return\nat 4400 dump DIR/playing.json\nat 4500 close\n"),
            0);
  EXPECT_EQ(s.dump("welcome").number("storyState"), 10);
  const lqtest::Dump playing = s.dump("playing");
  EXPECT_EQ(playing.number("levelIndex"), 0);
  EXPECT_EQ(playing.number("score"), 0);
  EXPECT_EQ(playing.number("difficulty"), 0);
  EXPECT_EQ(playing.number("heroFigure"), 0);
  EXPECT_EQ(playing.number("keysRedefined"), 1);
  PlayerRecord own;
  ASSERT_TRUE(s.player("Ann", own));  // the next save is this episode's
  EXPECT_EQ(own.levelIndex, 0);
  EXPECT_EQ(own.heroFigure, 0);
  EXPECT_EQ(own.keys, other.keys);
}

// "New player" in the menu with the name of a player who comes back: the
// welcome with his score and level stays until the closing picture comes,
// as at start-up, and the game goes on at his level.
TEST_P(Players, NewPlayerInTheMenuWelcomesAPlayerWhoComesBackAsStartUpDoes) {
  Session s(GetParam());
  PlayerRecord ann;
  ann.levelIndex = 4;
  ann.heroFigure = 1;
  ann.score = 1234;
  uint8_t bytes[kPlayerRecordMax];
  const std::size_t n = writePlayerRecord(ann, bytes);
  std::ofstream(s.file("Ann" + s.suffix()), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(n));
  // A new player Cy cuts the story short; then N, Ann's name, and P once
  // the closing picture has come.
  ASSERT_EQ(s.run("at 3400 type cy\nat 3420 tap Return\nat 3440 tap Return\nat 3460 press Escape\n"
                  "at 3478 release Escape\nat 3500 tap N\nat 3520 type ann\nat 3540 tap Return\n"
                  "at 3560 dump DIR/welcome.json\nat 3840 dump DIR/still.json\nat 4240 dump DIR/closing.json\n"
                  "at 4260 tap P\nat 4800 dump DIR/playing.json\nat 4900 close\n"),
            0)
      << s.last.both();
  EXPECT_EQ(s.dump("welcome").number("storyState"), 10);
  EXPECT_EQ(s.dump("welcome").number("score"), 1234);
  EXPECT_EQ(s.dump("still").number("storyState"), 10) << "the welcome went before its time";
  EXPECT_EQ(s.dump("closing").number("storyState"), 8) << "the closing picture never came";
  EXPECT_EQ(s.dump("playing").number("levelIndex"), 4);
  EXPECT_EQ(s.dump("playing").number("loadedLevel"), 4);
  EXPECT_EQ(s.dump("playing").number("score"), 1234);
}

// A returning player on level 1 with the joystick switched on in the file:
// the stick is calibrated as the file is read, wherever the pad is then.
void writeJoystickPlayer(const Session& s, int16_t joystickOn) {
  PlayerRecord r;
  r.heroFigure = 1;
  r.joystickOn = joystickOn;
  uint8_t bytes[kPlayerRecordMax];
  const std::size_t n = writePlayerRecord(r, bytes);
  std::ofstream(s.file("Ann" + s.suffix()), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(n));
}

// Welcome back at tick 3,420, the closing picture, Return in the menu; play
// has begun by 4,800.
const std::string kReturningAnn =
    "at 3400 type ann\nat 3420 tap Return\nat 4100 tap Return\nat 4800 dump DIR/before.json\n";

TEST(JoystickPlayer, ThePadSteersZibbyOnceThePlayersFileSwitchesTheJoystickOn) {
  Session s(kEpisodes[0]);
  writeJoystickPlayer(s, 1);
  ASSERT_EQ(s.run("at 1 pad 0 0\n" + kReturningAnn +
                  "at 4801 pad 1 0\nat 4900 dump DIR/right.json\n"
                  "at 4901 pad 0 0 1\nat 4910 dump DIR/jump.json\n"
                  "at 4910 pad 0 0\nat 5300 dump DIR/rest.json\n"
                  "at 5301 pad off\nat 5400 dump DIR/unplugged.json\nat 5401 close\n"),
            0)
      << s.last.both();
  const lqtest::Dump before = s.dump("before"), right = s.dump("right"), jump = s.dump("jump");
  const lqtest::Dump rest = s.dump("rest"), unplugged = s.dump("unplugged");
  EXPECT_EQ(before.number("joystickOn"), 1);
  EXPECT_EQ(before.number("joystickCentreX"), 401);  // the pad at rest as the file was read
  EXPECT_EQ(before.number("joystickCentreY"), 401);
  EXPECT_EQ(before.number("ActionFlags.right"), 0);
  // A cell every 8 ticks for 99 ticks.
  EXPECT_EQ(right.number("ActionFlags.right"), 2);
  EXPECT_GE(right.number("heroCol"), before.number("heroCol") + 10);
  EXPECT_EQ(jump.number("ActionFlags.up"), 2);
  EXPECT_LT(jump.number("heroRow"), before.number("heroRow"));
  EXPECT_EQ(rest.number("heroRow"), before.number("heroRow"));
  EXPECT_EQ(rest.number("heroCol"), right.number("heroCol"));
  // A stick that is not there reads as one pushed hard left of its centre.
  EXPECT_EQ(unplugged.number("ActionFlags.left"), 2);
  EXPECT_LT(unplugged.number("heroCol"), rest.number("heroCol"));
}

TEST(JoystickPlayer, WithoutTheJoystickOrWithoutAStickThePadDoesNothing) {
  struct Case {
    const char* name;
    int16_t joystickOn;
    std::string atStart, inPlay;  // the script's pad lines
    long centre;                  // measured as the file was read, or never
  };
  const Case cases[] = {
      {"the joystick switched off", 0, "at 1 pad 0 0\n", "at 4801 pad 1 0 1 2\n", 0},
      {"no stick when the file was read", 1, "", "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s(kEpisodes[0]);
    writeJoystickPlayer(s, c.joystickOn);
    ASSERT_EQ(s.run(c.atStart + kReturningAnn + c.inPlay + "at 4900 dump DIR/after.json\nat 4901 close\n"), 0)
        << s.last.both();
    const lqtest::Dump before = s.dump("before"), after = s.dump("after");
    EXPECT_EQ(after.number("joystickOn"), c.joystickOn);
    EXPECT_EQ(after.number("joystickCentreX"), c.centre);
    EXPECT_EQ(after.number("heroCol"), before.number("heroCol"));
    EXPECT_EQ(after.number("heroRow"), before.number("heroRow"));
    for (const char* field : {"up", "down", "left", "right", "slime"})
      EXPECT_EQ(after.number(std::string("ActionFlags.") + field), 0) << field;
  }
}

// Runs the program and ends it with `signal` once its play has begun.
int endBySignal(Session& s, int signal) {
  std::ofstream(s.work / "script.txt") << std::regex_replace(kNewAnn + "at 3808 dump DIR/playing.json\n",
                                                             std::regex("\\bDIR\\b"), s.work.path().string());
  const std::string program = lqtest::builtProgram(s.episode.name).string();
  const std::string data = s.data.path().string(), script = s.work / "script.txt";
  const pid_t child = ::fork();
  if (child == 0) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::execl(program.c_str(), program.c_str(), "--headless", "--script", script.c_str(), "--data", data.c_str(),
            "--max-ticks", "100000000", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!fs::exists(s.work.path() / "playing.json") && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ::kill(child, signal);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST_P(Players, EveryWayOfEndingSavesThePlayer) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    Session s(GetParam());
    EXPECT_EQ(endBySignal(s, signal), 0);
    PlayerRecord r;
    EXPECT_TRUE(s.player("Ann", r));
  }
  Session s(GetParam());
  ASSERT_EQ(s.run(kNewAnn + "at 4008 tap Q\nat 4018 tap Q\n"), 0);  // Q in play, Q at the prompt
  PlayerRecord r;
  EXPECT_TRUE(s.player("Ann", r));
}

// A command that runs `program` as a user who cannot write into folders
// made read-only: root can, so as root the program runs as nobody.
std::string asUser(const std::string& command) {
  return ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " + command : command;
}

void makeReadOnly(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry.path(), fs::perms(0444));
  fs::permissions(folder, fs::perms(0555));
}

TEST_P(Players, AReadOnlyDataDirectoryKeepsTheFilesInTheUsersOwnDirectory) {
  Session s(GetParam());
  lqtest::TempFolder home(std::string(GetParam().name) + "_home");
  fs::permissions(home.path(), fs::perms::all);
  fs::permissions(s.work.path(), fs::perms::all);
  std::ofstream(s.work / "script.txt") << kNewAnn << "at 4008 tap Q\nat 4018 tap Q\n";
  makeReadOnly(s.data.path());
  const std::string command =
      "env XDG_DATA_HOME=" + home.path().string() + " " +
      asUser(lqtest::builtProgram(GetParam().name).string() + " --headless --script " + (s.work / "script.txt") +
             " --data " + s.data.path().string() + " --max-ticks 30000") +
      " > " + (s.work / "out.txt") + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string output = lqtest::readAll(s.work / "out.txt");
  EXPECT_EQ(output.find("Problem"), std::string::npos) << output;
  EXPECT_EQ(output.rfind("╔", 0), 0u) << "only the notice";
  const fs::path own = home.path() / "lexiquest" / GetParam().name;
  EXPECT_TRUE(fs::exists(own / ("Ann" + s.suffix())));
  EXPECT_TRUE(fs::exists(own / (std::string("high.") + GetParam().name)));
  EXPECT_FALSE(fs::exists(s.file("Ann" + s.suffix())));
  fs::permissions(s.data.path(), fs::perms::owner_all);  // so that it can be removed
}

// A child plays one episode, then starts the other with the same name: its
// program finds the first one's file where that program keeps it, beside
// its own data directory as the build lays them out, or in the user's own
// directory of that episode when the data cannot be written.
TEST(PlayersOfBothEpisodes, TheOtherEpisodesFileIsFoundWhereItsProgramKeepsIt) {
  struct Layout {
    const char* name;
    bool readOnlyData;
  };
  const Layout layouts[] = {{"data directories side by side", false}, {"the user's own directories", true}};
  const std::pair<const char*, const char*> orders[] = {{"lq3", "lq2"}, {"lq2", "lq3"}};
  for (const Layout& layout : layouts) {
    for (const auto& [first, second] : orders) {
      SCOPED_TRACE(std::string(layout.name) + ", " + first + " first");
      lqtest::TempFolder root("both"), home("home"), work("work");
      for (const lqtest::TempFolder* f : {&root, &home, &work}) fs::permissions(f->path(), fs::perms::all);
      for (const char* episode : {first, second}) {
        fs::create_directory(root.path() / episode);
        lqtest::copyBuiltData(episode, root.path() / episode);
        if (layout.readOnlyData) makeReadOnly(root.path() / episode);
      }
      auto play = [&](const char* episode, const std::string& script) {
        std::ofstream(work / "script.txt") << std::regex_replace(script, std::regex("\\bDIR\\b"), work.path().string());
        const std::string program = lqtest::builtProgram(episode).string() + " --headless --script " +
                                    (work / "script.txt") + " --data " + (root / episode) + " --max-ticks 30000";
        const std::string command = "env XDG_DATA_HOME=" + home.path().string() + " " +
                                    (layout.readOnlyData ? asUser(program) : program) + " > " + (work / "out.txt") +
                                    " 2>&1";
        return std::system(command.c_str());
      };
      // The right-hand figure chosen, then Q in play and Q at the prompt.
      ASSERT_EQ(play(first,
                     "at 3400 type ann\nat 3420 tap Return\nat 3430 tap Right\nat 3440 tap Return\n"
                     "at 3460 press Escape\nat 3469 tap Return\nat 3478 release Escape\n"
                     "at 4008 tap Q\nat 4018 tap Q\n"),
                0)
          << lqtest::readAll(work / "out.txt");
      ASSERT_EQ(play(second,
                     "at 3400 type ann\nat 3420 tap Return\nat 3430 dump DIR/welcome.json\n"
                     "at 4300 tap Return\nat 4400 dump DIR/playing.json\nat 4500 close\n"),
                0)
          << lqtest::readAll(work / "out.txt");
      EXPECT_EQ(lqtest::Dump(work.path() / "welcome.json").number("storyState"), 10) << "not welcomed back";
      EXPECT_EQ(lqtest::Dump(work.path() / "playing.json").number("heroFigure"), 0);
      EXPECT_EQ(lqtest::Dump(work.path() / "playing.json").number("levelIndex"), 0);
      const fs::path ownPlace = layout.readOnlyData ? home.path() / "lexiquest" / second : root.path() / second;
      EXPECT_TRUE(fs::exists(ownPlace / ("Ann." + std::string(second)))) << "the next save is the second's";
      for (const char* episode : {first, second}) fs::permissions(root.path() / episode, fs::perms::owner_all);
    }
  }
}

TEST_P(Players, ASaveDirectoryThatCannotTakeTheFilesIsRefusedAtTheStart) {
  Session s(GetParam());
  std::ofstream(s.work / "afile") << "x";
  const fs::path locked = s.work.path() / "locked";
  fs::create_directory(locked);
  fs::permissions(s.work.path(), fs::perms::all);
  fs::permissions(locked, fs::perms(0555));
  struct Case {
    std::string dir;
    std::string message;
  };
  const Case cases[] = {
      {"c:/nonexistent/dir", "The save directory c:/nonexistent/dir does not exist.\n"},
      {"c:" + s.work / "afile", "The save directory c:" + s.work / "afile" + " is not a directory.\n"},
      {"c:" + locked.string(), "The save directory c:" + locked.string() + " cannot be written.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    const std::string command = asUser(lqtest::builtProgram(GetParam().name).string() + " --headless --data " +
                                       s.data.path().string() + " " + c.dir) +
                                " > " + (s.work / "out.txt") + " 2> " + (s.work / "err.txt");
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(lqtest::readAll(s.work / "err.txt"), c.message);
    EXPECT_EQ(lqtest::readAll(s.work / "out.txt"), "");
  }
}

INSTANTIATE_TEST_SUITE_P(BothEpisodes, Players, ::testing::ValuesIn(kEpisodes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
