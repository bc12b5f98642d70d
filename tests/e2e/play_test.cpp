// The game played as a user plays it, headless on the built data, by the key
// scripts in scripts/ (their comments tell the way). The dumps give the
// game's state at chosen ticks; the screenshots stay in build/shots/e2e/.
// Each run's trace and screenshots must also match the stored references in
// references/ (see tests/README.md for refreshing them).
#include <gtest/gtest.h>

#include <regex>

#include "played_run.h"
#include "support/built_game.h"

namespace {

using e2e::Dump;
using e2e::PlayedRun;
namespace fs = std::filesystem;

// The routes are planned for these deals of the frames; a change in how
// start-up or a level start draws its random numbers moves the pictures.
void expectDeal(const Dump& dealt, long questionShift, long pictureShift) {
  ASSERT_EQ(dealt.number("questionShift"), questionShift) << "the script's route was planned for another deal";
  ASSERT_EQ(dealt.number("pictureShift"), pictureShift) << "the script's route was planned for another deal";
}

TEST(PlayedGame, ZibbyRevealsAWordAndMatchesItsPictureOnLevelOne) {
  const PlayedRun run = e2e::play("lq3", "level1_match.txt", "match");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.both();
  const Dump dealt = run.dump("dealt");
  expectDeal(dealt, 3, 2);
  EXPECT_EQ(dealt.number("levelIndex"), 0);
  EXPECT_EQ(dealt.number("heroCol"), 4);
  EXPECT_EQ(dealt.number("heroRow"), 26);

  const Dump bumped = run.dump("bumped"), landed = run.dump("landed");
  EXPECT_EQ(bumped.number("heroRow"), 24);  // the first floor stops the jump
  EXPECT_EQ(bumped.number("jumpCount"), 16);
  EXPECT_EQ(landed.number("heroRow"), 26);

  // The question mark's word (frame 4 reveals word (4 + 3) mod 7).
  const Dump word = run.dump("word");
  EXPECT_EQ(word.number("wordActive"), 1);
  EXPECT_EQ(word.number("activeWord"), 0);
  EXPECT_EQ(word.text("WordSlots.0"), "cat");
  EXPECT_EQ(word.number("matchCount"), 0);

  // Frame 5 shows the picture of word (5 + 2) mod 7: the match.
  const Dump before = run.dump("before"), match = run.dump("match");
  EXPECT_EQ(before.number("wordActive"), 1);
  EXPECT_EQ(match.number("score"), before.number("score") + 20);
  EXPECT_EQ(match.number("matchCount"), 1);
  EXPECT_EQ(match.number("wordActive"), 0);
  EXPECT_EQ(match.number("wordBarSlot.0"), 0);  // the cat in the first slot
  EXPECT_EQ(match.number("murkleCount"), dealt.number("murkleCount"));

  // The view followed him to the ladder, and up he goes.
  const Dump ladder = run.dump("ladder"), climbing = run.dump("climbing");
  EXPECT_EQ(ladder.number("heroCol"), 106);
  EXPECT_GT(ladder.number("scrollX"), 80);
  EXPECT_LT(climbing.number("heroRow"), 26);
  EXPECT_TRUE(climbing.number("heroFrame") == 22 || climbing.number("heroFrame") == 23);
  e2e::expectReferences(run);  // word.png, match.png, scrolled.png and the trace
}

TEST(PlayedGame, AWrongPictureMakesAMurkleThatIsSlimedThenAnotherCatchesZibby) {
  const PlayedRun run = e2e::play("lq3", "level1_wrong_picture.txt", "wrong");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.both();
  const Dump dealt = run.dump("dealt");
  expectDeal(dealt, 4, 2);
  EXPECT_EQ(run.dump("word").number("wordActive"), 1);

  // The wrong picture: the word is hidden, a Murkle is born stunned there.
  const Dump born = run.dump("born");
  const long startCount = dealt.number("murkleCount");
  EXPECT_EQ(born.number("wordActive"), 0);
  EXPECT_EQ(born.number("wrongCount"), 1);
  EXPECT_EQ(born.number("murkleCount"), startCount + 1);
  const std::string newest = "MurkleTable." + std::to_string(startCount) + ".";
  EXPECT_EQ(born.number(newest + "column"), 54);
  EXPECT_GT(born.number(newest + "state"), 0);  // just appeared: stunned
  EXPECT_EQ(run.dump("awake").number(newest + "state"), -1);

  // Slime poured on it: one portion used, 10 points when it is a puddle.
  const Dump pouring = run.dump("pouring"), slimed = run.dump("slimed");
  EXPECT_EQ(pouring.number("pouring"), 1);
  EXPECT_EQ(pouring.number("slimeUsed"), 1);
  EXPECT_EQ(pouring.number("slimeUsedThisLevel"), 1);
  EXPECT_GE(pouring.number(newest + "state"), 0);
  EXPECT_EQ(slimed.number("pouring"), 0);
  EXPECT_EQ(slimed.number("score"), pouring.number("score") + 10);

  // The bucket fills the supply again (Easy).
  const Dump beforeBucket = run.dump("before_bucket"), bucket = run.dump("bucket");
  EXPECT_EQ(beforeBucket.number("slimeUsed"), 1);
  EXPECT_EQ(bucket.number("slimeUsed"), 0);
  EXPECT_EQ(bucket.number("score"), beforeBucket.number("score") + 5);

  // The second wrong picture's Murkle catches him; the level starts again.
  const Dump secondBorn = run.dump("second_born"), caught = run.dump("caught");
  EXPECT_EQ(secondBorn.number("wrongCount"), 2);
  EXPECT_EQ(caught.number("heroCaught"), 1);
  const Dump restarted = run.dump("restarted");
  EXPECT_EQ(restarted.number("heroCaught"), 0);
  EXPECT_EQ(restarted.number("heroCol"), 4);
  EXPECT_EQ(restarted.number("wordActive"), 0);
  EXPECT_EQ(restarted.number("matchCount"), 0);
  EXPECT_EQ(restarted.number("murkleCount"), startCount);
  EXPECT_EQ(restarted.number("score"), caught.number("score"));  // the score is kept
  EXPECT_EQ(run.dump("word_again").number("wordActive"), 1);     // the question mark is back
  e2e::expectReferences(run);                                    // born.png, pouring.png, caught.png and the trace
}

TEST(PlayedGame, OnTheFirstCaveZibbySlimesAMurkleThenAWrongPictureMakesOneThatCatchesHim) {
  const PlayedRun run = e2e::play("lq2", "lq2_level1_slime.txt", "slime");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.both();
  const Dump dealt = run.dump("dealt");
  expectDeal(dealt, 4, 2);
  EXPECT_EQ(dealt.number("levelIndex"), 0);
  EXPECT_EQ(dealt.number("heroCol"), 4);
  EXPECT_EQ(dealt.number("heroRow"), 12);

  // The jump under the first frame: its question mark, word (0 + 4) mod 7.
  const Dump revealed = run.dump("revealed");
  EXPECT_EQ(revealed.number("heroCol"), 29);
  EXPECT_EQ(revealed.number("wordActive"), 1);
  EXPECT_EQ(revealed.number("activeWord"), 4);

  // Slime reaches the gallery's Murkle on its way; a puddle is 10 points.
  const Dump pouring = run.dump("pouring"), slimed = run.dump("slimed");
  EXPECT_EQ(pouring.number("pouring"), 1);
  EXPECT_EQ(pouring.number("slimeUsed"), 1);
  EXPECT_GT(pouring.number("MurkleTable.0.state"), 0);
  EXPECT_EQ(slimed.number("pouring"), 0);
  EXPECT_EQ(slimed.number("score"), 10);

  // Two books on the way (5 each), then the second frame shows word 3's
  // picture: the word is hidden, and a Murkle is born stunned at the frame.
  const Dump before = run.dump("before_frame"), born = run.dump("born");
  EXPECT_EQ(before.number("heroCol"), 57);
  EXPECT_EQ(before.number("score"), 20);
  EXPECT_EQ(born.number("wordActive"), 0);
  EXPECT_EQ(born.number("wrongCount"), 1);
  EXPECT_EQ(born.number("murkleCount"), dealt.number("murkleCount") + 1);
  EXPECT_EQ(born.number("MurkleTable.1.column"), 58);
  EXPECT_GT(born.number("MurkleTable.1.state"), 0);
  EXPECT_EQ(run.dump("awake").number("MurkleTable.1.state"), -1);

  // Caught; the level starts again with the slime full (Easy), the score kept.
  EXPECT_EQ(run.dump("caught").number("heroCaught"), 1);
  const Dump restarted = run.dump("restarted");
  EXPECT_EQ(restarted.number("heroCaught"), 0);
  EXPECT_EQ(restarted.number("heroCol"), 4);
  EXPECT_EQ(restarted.number("wrongCount"), 1);  // the same words, so the same count
  EXPECT_EQ(restarted.number("murkleCount"), dealt.number("murkleCount"));
  EXPECT_EQ(restarted.number("slimeUsed"), 0);
  EXPECT_EQ(restarted.number("score"), 20);
  e2e::expectReferences(run);  // revealed.png, born.png, caught.png and the trace
}

// A faller falls through Zibby harmlessly on Easy; on Hard the same fall
// catches him.
TEST(PlayedGame, AFallerThatPassesThroughZibbyOnEasyCatchesHimOnHard) {
  const PlayedRun run = e2e::play("lq3", "faller_hard.txt", "faller", {{"lq3.S0", LQ_E2E_FALLER_LQ3}});
  ASSERT_EQ(run.result.exitCode, 0) << run.result.both();
  const Dump easy = run.dump("easy");
  EXPECT_EQ(easy.number("difficulty"), 0);
  EXPECT_EQ(easy.number("heroCol"), 14);
  EXPECT_EQ(easy.number("heroRow"), 16);
  EXPECT_EQ(easy.number("FallerTable.0.column"), 16);
  EXPECT_EQ(easy.number("FallerTable.0.row"), 14);  // inside his box: heroRow - 4 < row < heroRow - 1
  EXPECT_EQ(easy.number("FallerTable.0.state"), 1);
  EXPECT_EQ(easy.number("heroCaught"), 0);
  const Dump passed = run.dump("easy_passed");
  EXPECT_EQ(passed.number("heroCaught"), 0);
  EXPECT_EQ(passed.number("heroCol"), 14);  // still standing there, no level start

  EXPECT_EQ(run.dump("hard").number("difficulty"), 2);
  const Dump hit = run.dump("hit");
  EXPECT_EQ(hit.number("heroCaught"), 1);
  EXPECT_EQ(hit.number("FallerTable.0.row"), 13);
  EXPECT_EQ(hit.number("FallerTable.0.state"), 2);  // the splash

  const Dump restarted = run.dump("restarted");
  EXPECT_EQ(restarted.number("heroCaught"), 0);
  EXPECT_EQ(restarted.number("heroCol"), 4);
  EXPECT_EQ(restarted.number("levelIndex"), 0);
  EXPECT_EQ(restarted.number("difficulty"), 2);
  e2e::expectReferences(run);  // easy.png, hit.png, lifted.png and the trace
}

// The fixture level takes the place of the first level of either episode.
struct EpisodeFixture {
  const char* episode;
  const char* firstLevel;
  const char* fixture;
};

void PrintTo(const EpisodeFixture& fixture, std::ostream* out) { *out << fixture.episode; }

class SevenWords : public ::testing::TestWithParam<EpisodeFixture> {};

INSTANTIATE_TEST_SUITE_P(Episodes, SevenWords,
                         ::testing::Values(EpisodeFixture{"lq3", "lq3.S0", LQ_E2E_SEVEN_WORDS_LQ3},
                                           EpisodeFixture{"lq2", "lq2.S0", LQ_E2E_SEVEN_WORDS_LQ2}),
                         [](const auto& info) { return std::string(info.param.episode); });

TEST_P(SevenWords, SevenMatchesBringTheCourierAndTheExitLeadsToTheNextLevel) {
  const EpisodeFixture& episode = GetParam();
  const PlayedRun run = e2e::play(episode.episode, "seven_words.txt", "seven", {{episode.firstLevel, episode.fixture}});
  ASSERT_EQ(run.result.exitCode, 0) << run.result.both();
  expectDeal(run.dump("dealt"), 4, 2);

  // Each word revealed at frame k is matched at frame k + 2, 20 points each.
  long score = 0;
  for (int word = 0; word < 7; ++word) {
    const int k = word, matchedAt = (word + 2) % 7;
    SCOPED_TRACE("word " + std::to_string(word));
    const Dump revealed = run.dump("reveal" + std::to_string(k) + "_" + std::to_string(word));
    const Dump matched = run.dump("match" + std::to_string(matchedAt) + "_" + std::to_string(word));
    ASSERT_TRUE(revealed.present() && matched.present());
    EXPECT_EQ(revealed.number("wordActive"), 1);
    EXPECT_EQ(revealed.number("activeWord"), (k + 4) % 7);
    EXPECT_EQ(revealed.number("matchCount"), word);
    EXPECT_EQ(matched.number("wordActive"), 0);
    EXPECT_EQ(matched.number("matchCount"), word + 1);
    EXPECT_EQ(matched.number("wordBarSlot." + std::to_string((k + 4) % 7)), word);
    score += 20;
    if (word == 6) score += 500;  // all seven without a wrong picture
    EXPECT_EQ(matched.number("score"), score);
    EXPECT_EQ(matched.number("wrongCount"), 0);
  }
  const Dump last = run.dump("match1_6");
  EXPECT_EQ(last.number("celebrate"), 1);
  EXPECT_EQ(last.number("exitState"), 1);

  // Back on the floor the courier sequence runs and clears the flag.
  const Dump celebrating = run.dump("celebrating");
  EXPECT_EQ(celebrating.number("celebrate"), 0);
  EXPECT_EQ(celebrating.number("animateStatusIcons"), 0);
  EXPECT_EQ(run.dump("celebrated").number("levelIndex"), 0);

  const Dump exit = run.dump("exit");
  EXPECT_EQ(exit.number("exitState"), 2);
  EXPECT_EQ(exit.number("heroCol"), 79);
  const Dump next = run.dump("next_level");
  EXPECT_EQ(next.number("levelIndex"), 1);
  EXPECT_EQ(next.number("loadedLevel"), 1);
  EXPECT_EQ(next.number("matchCount"), 0);
  EXPECT_EQ(next.number("exitState"), 0);
  EXPECT_EQ(next.number("score"), score);  // the no-slime bonus shows but gives nothing
  e2e::expectReferences(run);              // courier.png, exit.png, next_level.png and the trace
}

// The same keys give the same game: every dump and screenshot of two runs
// of one script, byte for byte, whether its sound is made (the second run
// writes it to a file, and its trace is the stored one) or only its time
// passes.
TEST(PlayedGame, TheSameScriptPlayedTwiceGivesTheSameDumpsAndScreens) {
  std::map<std::string, std::string> first;
  for (const char* name : {"again0", "again1"}) {
    const bool heard = name == std::string("again1");
    const PlayedRun run = e2e::play("lq3", "level1_wrong_picture.txt", name, {}, heard);
    if (heard) {
      ASSERT_GT(fs::file_size(run.dir / "heard.wav"), 44u);
      e2e::expectReferences(run);
    }
    ASSERT_EQ(run.result.exitCode, 0);
    std::map<std::string, std::string> files;
    for (const fs::path& folder : {run.dir, run.shots})
      for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".json" && entry.path().extension() != ".png") continue;
        std::string bytes = lqtest::readAll(entry.path());
        bytes = std::regex_replace(bytes, std::regex(run.dir.string()), "DIR");
        files[file] = bytes;
      }
    ASSERT_FALSE(files.empty());
    if (first.empty()) {
      first = files;
    } else {
      ASSERT_EQ(files.size(), first.size());
      for (const auto& [file, bytes] : files) EXPECT_TRUE(bytes == first[file]) << file << " differs";
    }
  }
}

}  // namespace
