/*
 * Checks the ten-place score table: how a new score is entered, and how the table is read from and
 * written to its packed file form. Tables are built from short lists of names and scores and
 * turned back into such lists for comparison, which drops blank entries and with them the exact
 * places. The entering test therefore looks at the place itself when it starts from an empty
 * table. The file tests compare bytes laid out by hand, including files cut short or too long.
 */
#include "menus/high_score_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Places = std::vector<std::pair<std::string, int32_t>>;

// strncpy writes no zero after a name of full length; the table starts zeroed, so the byte behind
// the name ends it.
HighScoreList tableOf(const Places& places) {
  HighScoreList table{};
  for (std::size_t i = 0; i < places.size(); ++i) {
    std::strncpy(table[i].name.data(), places[i].first.c_str(), kPlayerNameMax);
    table[i].score = places[i].second;
  }
  return table;
}

// An entry is left out only when it has neither name nor score, so a named player with 0 points is
// still listed.
Places placesOf(const HighScoreList& table) {
  Places places;
  for (const HighScoreEntry& e : table)
    if (e.name[0] != '\0' || e.score != 0) places.emplace_back(e.name.data(), e.score);
  return places;
}

TEST(HighScoreRules, EnteringAScore) {
  const Places full = {{"Ann", 900}, {"Ben", 800}, {"Cy", 700},  {"Di", 600},  {"Ed", 500},
                       {"Flo", 400}, {"Gus", 300}, {"Hal", 200}, {"Ivy", 100}, {"Jo", 50}};
  struct Case {
    const char* name;
    Places before;
    const char* player;
    int32_t score;
    bool changed;
    Places after;
  };
  // A newcomer goes below equal scores, so Kim with 700 stands behind Cy, and 50 still pushes out
  // Jo, who had the same. A known player is never listed twice: Ben's 750 is dropped against his
  // 800, while Ivy's 650 lifts her from ninth to fourth and moves those between down by one,
  // leaving Jo in the table.
  const Case cases[] = {
      {"below the tenth: nothing", full, "Kim", 49, false, full},
      {"equal to the tenth: enters, behind it",
       full,
       "Kim",
       50,
       true,
       {{"Ann", 900},
        {"Ben", 800},
        {"Cy", 700},
        {"Di", 600},
        {"Ed", 500},
        {"Flo", 400},
        {"Gus", 300},
        {"Hal", 200},
        {"Ivy", 100},
        {"Kim", 50}}},
      {"a newcomer stays behind equal scores",
       full,
       "Kim",
       700,
       true,
       {{"Ann", 900},
        {"Ben", 800},
        {"Cy", 700},
        {"Kim", 700},
        {"Di", 600},
        {"Ed", 500},
        {"Flo", 400},
        {"Gus", 300},
        {"Hal", 200},
        {"Ivy", 100}}},
      {"already there with a higher score: not twice, not written", full, "Ben", 750, false, full},
      {"already there with the same score: nothing", full, "Ben", 800, false, full},
      {"already there with a lower score: raised and moved up",
       full,
       "Ivy",
       650,
       true,
       {{"Ann", 900},
        {"Ben", 800},
        {"Cy", 700},
        {"Ivy", 650},
        {"Di", 600},
        {"Ed", 500},
        {"Flo", 400},
        {"Gus", 300},
        {"Hal", 200},
        {"Jo", 50}}},
      {"names are told apart by case",
       full,
       "ben",
       60,
       true,
       {{"Ann", 900},
        {"Ben", 800},
        {"Cy", 700},
        {"Di", 600},
        {"Ed", 500},
        {"Flo", 400},
        {"Gus", 300},
        {"Hal", 200},
        {"Ivy", 100},
        {"ben", 60}}},
      {"an empty table takes even 0, in place 10", {}, "Ann", 0, true, {{"Ann", 0}}},
      {"an empty table, a first score goes to the top", {}, "Ann", 120, true, {{"Ann", 120}}},
      {"a full name of eight", {}, "Abcdefgh", 5, true, {{"Abcdefgh", 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HighScoreList table = tableOf(c.before);
    EXPECT_EQ(enterHighScore(table, c.player, c.score), c.changed);
    Places after = placesOf(table);
    // placesOf gives the same list wherever a lone entry stands. A score of 0 ties with the blank
    // entries and so lands behind them in the last place, while 120 goes to the first.
    if (c.before.empty() && !c.after.empty()) {
      // The new entry is the only one; where it stands shows the ordering.
      const HighScoreEntry& placed = c.score > 0 ? table[0] : table[kHighScoreCount - 1];
      EXPECT_STREQ(placed.name.data(), c.after[0].first.c_str());
      EXPECT_EQ(placed.score, c.after[0].second);
    }
    EXPECT_EQ(after, c.after);
  }
}

TEST(HighScoreFile, ReadsWhatItCanAndLeavesTheRestEmpty) {
  // An entry is a name, its zero byte and a score of four bytes, low byte first: 2C 01 00 00 is
  // 0x012C, or 300.
  Bytes two = {'A', 'n', 'n', 0, 0x2C, 0x01, 0, 0, 'B', 'o', 0, 100, 0, 0, 0};
  struct Case {
    const char* name;
    Bytes file;
    Places places;
  };
  Bytes cutScore = two;
  // Leaves three of the four bytes of the last score; the whole entry is then dropped, not read
  // with a part of its score.
  cutScore.resize(two.size() - 1);
  Bytes longName = {'A', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 0, 1, 0, 0, 0};
  Bytes eight = {'A', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0, 1, 0, 0, 0};
  Bytes overlong = two;
  // The filler has no zero byte, so no further name ends within its field and reading stops after
  // the second entry.
  overlong.resize(400, 'x');
  const Case cases[] = {
      {"empty", {}, {}},
      {"two entries", two, {{"Ann", 300}, {"Bo", 100}}},
      {"the second score cut short", cutScore, {{"Ann", 300}}},
      {"a name of nine letters has no end in its field", longName, {}},
      {"a name of eight letters", eight, {{"Abcdefgh", 1}}},
      {"bytes beyond the table", overlong, {{"Ann", 300}, {"Bo", 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reader is given at most kHighScoreFileMax bytes, even for the file of 400.
    const std::size_t size = std::min(c.file.size(), kHighScoreFileMax);
    EXPECT_EQ(placesOf(readHighScores(c.file.data(), size)), c.places);
  }
}

TEST(HighScoreFile, TenEntriesBackToBack) {
  // The negative score shows that the sign survives: -2 is written as FE FF FF FF.
  HighScoreList table = tableOf({{"Ann", 300}, {"Abcdefgh", -2}});
  uint8_t out[kHighScoreFileMax];
  const std::size_t n = writeHighScores(table, out);
  Bytes expected = {'A', 'n', 'n', 0,   0x2C, 0x01, 0,    0,    'A',  'b', 'c',
                    'd', 'e', 'f', 'g', 'h',  0,    0xFE, 0xFF, 0xFF, 0xFF};
  // A blank entry still takes five bytes, its zero byte and four for the score, so the whole is 8
  // + 13 + 8 * 5 = 61 bytes.
  for (int i = 2; i < kHighScoreCount; ++i) expected.insert(expected.end(), {0, 0, 0, 0, 0});
  EXPECT_EQ(Bytes(out, out + n), expected);
  EXPECT_EQ(placesOf(readHighScores(out, n)), placesOf(table));
}

}  // namespace
