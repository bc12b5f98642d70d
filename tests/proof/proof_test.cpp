// The bot's proof command on the first cave, as the proof's tests run it:
// what a win, a loss and a known loss print and return, and that a deal
// comes to the same end played alone or among others side by side.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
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

}  // namespace
