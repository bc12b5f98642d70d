// The bot's proof command on the first cave, as the proof's tests run it:
// what a win, a loss and a known loss print and return, and that a deal
// comes to the same end played alone or among others side by side.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/built_game.h"
#include "support/game_run.h"

namespace {

const std::string kList = "tests/proof/known_losses.txt";

// The bot's proof in the first cave's episode; one that hangs is ended
// after two minutes, with every copy of itself (exit code 124).
lqtest::GameResult prove(std::vector<std::string> words) {
  words.insert(words.begin(), {"/usr/bin/timeout", "120", (lqtest::buildDir() / "tools/bot/lqbot_lq2").string(),
                               "--data", lqtest::builtData("lq2").string(), "prove"});
  return lqtest::runProgram(words);
}

struct ProofCase {
  const char* what;
  std::vector<std::string> words;
  int exitCode;
  const char* output;  // the whole of it
  const char* errors;  // found in it; empty: nothing printed there
};

TEST(BotProof, SaysHowEachDealCameOut) {
  const ProofCase cases[] = {
      {"a win: its frames and the bot's time",
       {"--difficulty", "Easy", "--offset", "1", "0"},
       0,
       R"(lq2\.S0  Easy [0-9]+  \([0-9]+\.[0-9] s\)\n)",
       ""},
      {"a loss: the level, difficulty, deal and what was not done",
       {"--difficulty", "Easy", "--offset", "1", "--frames", "5", "0"},
       1,
       R"(lq2\.S0  Easy -  \(.*\)\n)",
       R"(lq2\.S0: Easy under the deal of offset 1: error: not won: not won in 5 frames with [0-7] of 7 words matched)"},
      {"a known loss passes, saying so",
       {"--difficulty", "Hard", "--offset", "4", "--frames", "5", "--known-loss", kList, "0"},
       0,
       R"(lq2\.S0: Hard under the deal of offset 4: not won, as tests/proof/known_losses\.txt expects: not won in 5 frames.*\n)"
       R"(lq2\.S0  Hard -  \(.*\)\n)",
       ""},
      {"a known loss that is won fails: the list must shrink",
       {"--difficulty", "Hard", "--offset", "4", "--known-loss", kList, "0"},
       1,
       R"(lq2\.S0  Hard [0-9]+  \(.*\)\n)",
       R"(lq2\.S0: Hard under the deal of offset 4: error: won in [0-9]+ frames, but tests/proof/known_losses\.txt lists it as not won yet: take it off the list)"},
      {"the table",
       {"--table", "--difficulty", "Hard", "--offset", "2", "0"},
       0,
       R"(\| lq2 level \| Hard 2 \| bot s \|\n\|---\|---\|---\|\n\| lq2\.S0 \| [0-9]+ \| [0-9]+\.[0-9] \|\n)",
       ""},
      {"an offset that no deal has", {"--offset", "7", "0"}, 2, "", "usage: "},
  };
  for (const ProofCase& c : cases) {
    SCOPED_TRACE(c.what);
    const lqtest::GameResult result = prove(c.words);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.both();
    EXPECT_TRUE(std::regex_match(result.output, std::regex(c.output))) << result.output;
    if (*c.errors == '\0')
      EXPECT_EQ(result.errors, "");
    else
      EXPECT_TRUE(std::regex_search(result.errors, std::regex(c.errors))) << result.errors;
  }
}

// The cells of the table's row of a level, between its bars.
std::vector<std::string> rowOf(const std::string& table, const std::string& level) {
  std::smatch row;
  if (!std::regex_search(table, row, std::regex("\\| " + level + " \\|([^\n]*)\n"))) return {};
  std::vector<std::string> cells;
  const std::string text = row[1].str();
  for (std::size_t at = 0, bar; (bar = text.find('|', at)) != std::string::npos; at = bar + 1)
    cells.push_back(text.substr(at + 1, bar - at - 2));
  return cells;
}

// Each deal starts from the state before any play.
TEST(BotProof, ADealEndsTheSameAloneAsAmongOthers) {
  const lqtest::GameResult together = prove({"--table", "--jobs", "6", "0", "3"});
  ASSERT_EQ(together.exitCode, 0) << together.both();
  for (const char* level : {"0", "3"}) {
    const std::vector<std::string> row = rowOf(together.output, std::string("lq2\\.S") + level);
    ASSERT_EQ(row.size(), 13u) << together.output;  // twelve deals and the time
    for (int deal = 0; deal < 12; ++deal) {
      const lqtest::GameResult alone =
          prove({"--difficulty", deal < 6 ? "Easy" : "Hard", "--offset", std::to_string(deal % 6 + 1), level});
      std::smatch frames;
      ASSERT_TRUE(std::regex_search(alone.output, frames, std::regex("  (?:Easy|Hard) ([0-9]+)  "))) << alone.both();
      EXPECT_EQ(row[deal], frames[1].str()) << "level " << level << ", deal " << deal;
    }
  }
}

// Copies playing side by side keep their own places in the libraries the
// game keeps open: many short tries at once, each loading its level and its
// words' pictures, all read whole.
TEST(BotProof, CopiesSideBySideReadTheirOwnLevels) {
  const lqtest::GameResult result =
      prove({"--jobs", "6", "--frames", "5", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
  EXPECT_EQ(result.exitCode, 1) << result.both();
  const std::regex loss(
      R"(lq2\.S[0-9]: (Easy|Hard) under the deal of offset [1-6]: error: not won: .* with 0 of 7 words matched\b.*)");
  std::istringstream lines(result.errors);
  int losses = 0;
  for (std::string line; std::getline(lines, line); ++losses) EXPECT_TRUE(std::regex_match(line, loss)) << line;
  EXPECT_EQ(losses, 10 * 12);
}

// The living processes of a process group.
int processesIn(pid_t group) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
    std::istringstream after(line.substr(line.rfind(')') + 1));
    std::string state;
    pid_t parent = 0, processGroup = 0;
    after >> state >> parent >> processGroup;
    count += processGroup == group && state != "Z";
  }
  return count;
}

// A proof ended from outside (a test's time limit) takes every copy of
// itself with it: the deals side by side and the ways each deal tries. The
// copies are stopped first, so that none can end by finishing its deal; the
// copies left without a parent come to this test, not to init, so that the
// kernel does not hang them up either.
TEST(BotProof, AProofEndedFromOutsideLeavesNoCopyRunning) {
  const std::string bot = (lqtest::buildDir() / "tools/bot/lqbot_lq2").string();
  const std::string data = lqtest::builtData("lq2").string();
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  const pid_t proof = fork();
  ASSERT_GE(proof, 0);
  if (proof == 0) {
    setpgid(0, 0);
    execl(bot.c_str(), bot.c_str(), "--data", data.c_str(), "prove", "--jobs", "2", "--difficulty", "Hard", "19",
          nullptr);
    _exit(127);
  }
  setpgid(proof, proof);
  using namespace std::chrono_literals;
  auto waitFor = [&](auto done) {
    for (auto until = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(20ms)) {
      while (waitpid(-1, nullptr, WNOHANG) > 0) {
      }
      if (done()) return true;
    }
    return false;
  };
  // Two deals, each with its try and the try's ways.
  EXPECT_TRUE(waitFor([&] { return processesIn(proof) >= 5; })) << processesIn(proof) << " processes";
  kill(-proof, SIGSTOP);
  kill(proof, SIGKILL);
  EXPECT_TRUE(waitFor([&] { return processesIn(proof) == 0; })) << processesIn(proof) << " copies left running";
  kill(-proof, SIGKILL);
  waitFor([&] { return processesIn(proof) == 0; });
  prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
