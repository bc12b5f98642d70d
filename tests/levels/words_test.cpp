/*
 * Checks how seven words at a time are taken from the text file lq3.3 into WordSlots, and how
 * their pictures and boxes are then drawn. The place in the text is carried from one reading to
 * the next in wordsOffset, so the tests set it, call readWords and compare both the slots and the
 * new offset. Near the end of the text the reading starts again after a random number of words,
 * which the tests foretell by seeding the generator twice with the same seed. The drawing tests
 * fill the slots by hand and look at single pixels of pages 4 and 6.
 */
#include "levels/words.h"

#include "level_fixture.h"
#include "levels/match_state.h"
#include "levels/word_art.h"
#include "records/random_numbers.h"

namespace {

std::string joined(const std::vector<std::string>& words, const std::string& separator) {
  std::string text;
  for (const std::string& word : words) text += word + separator;
  return text;
}

// 32 words of three letters, a blank after each: 128 characters.
std::string longText() { return joined(kFixtureWords, " ") + joined(kFixtureWords, " "); }

// Copies each slot only up to its zero byte, so leftovers of a longer earlier word do not disturb
// the comparison.
std::vector<std::string> slots() {
  std::vector<std::string> words;
  for (const WordSlot& slot : WordSlots) words.push_back(slot.data());
  return words;
}

// The index wraps because the test texts repeat the fixture list: with its 16 words, a start at 14
// gives words 14 and 15 and then 0 to 4.
std::vector<std::string> fixtureWords(int first) {
  std::vector<std::string> words;
  for (int i = first; i < first + 7; ++i) words.push_back(kFixtureWords[i % kFixtureWords.size()]);
  return words;
}

// How many words a restart passes over after seedRandom(seed).
int skipAfterSeed(uint32_t seed) {
  // The draw uses up a random number, so a test must seed again with the same value before
  // readWords for both to get the same skip.
  seedRandom(seed);
  return random(9) + 1;
}

void fillSlots(const char* word) {
  for (WordSlot& slot : WordSlots) std::snprintf(slot.data(), slot.size(), "%s", word);
}

class WordsTest : public LevelTest {};

TEST_F(WordsTest, TakesTheNextSevenWords) {
  struct Case {
    const char* name;
    std::string text;
    int32_t offset;
    std::vector<std::string> words;
    int32_t nextOffset;
  };
  const std::string filler = longText();
  // A fixture word takes four characters with its separator, so seven move the offset by 28. The
  // three extra separators make that 31. The word giraffes counts all its eight letters and a
  // blank though only seven are kept: 9 + 6 * 4 = 33.
  const Case cases[] = {
      {"start", filler, 0, fixtureWords(0), 28},
      {"next level", filler, 28, fixtureWords(7), 56},
      {"repeated separators", "cat   dog\n\nsun hat pig cow bee " + filler, 0, fixtureWords(0), 31},
      {"a long word is cut at seven",
       "giraffes dog sun hat pig cow bee " + filler,
       0,
       {"giraffe", "dog", "sun", "hat", "pig", "cow", "bee"},
       33},
      {"a failing seek starts at 0", filler, -5, fixtureWords(0), 28},
  };
  for (const Case& c : cases) {
    writeText("lq3.3", c.text);
    wordsOffset = c.offset;
    // Set to something other than 0 so that the check below shows readWords clearing it.
    wrongCount = 4;
    readWords();
    EXPECT_EQ(slots(), c.words) << c.name;
    EXPECT_EQ(wordsOffset, c.nextOffset) << c.name;
    EXPECT_EQ(wrongCount, 0) << c.name;
  }
}

TEST_F(WordsTest, NearTheEndStartsAgainPastOneToNineWords) {
  const std::string text = longText();
  for (uint32_t seed : {1u, 2u, 3u, 7u, 11u}) {
    const int skip = skipAfterSeed(seed);
    writeText("lq3.3", text);
    // The 40 characters left hold ten words, enough for a set, but fewer than the 56 that are read
    // at a time, and that alone makes the text start again.
    wordsOffset = static_cast<int32_t>(text.size()) - 40;
    seedRandom(seed);
    readWords();
    EXPECT_EQ(slots(), fixtureWords(skip)) << "skip " << skip;
    // The words passed over count in the offset too: a skip of 3 ends at 4 * (3 + 7) = 40.
    EXPECT_EQ(wordsOffset, 4 * (skip + 7)) << "skip " << skip;
  }
}

TEST_F(WordsTest, CarriageReturnsAreDroppedAndNotCounted) {
  // Each one shortens the 56 characters read, so the file starts again.
  const std::string text = joined(kFixtureWords, "\r\n") + joined(kFixtureWords, "\r\n");
  // Each word takes five bytes in this file, yet the offset expected below counts four, the
  // carriage return left out.
  const int skip = skipAfterSeed(5);
  writeText("lq3.3", text);
  seedRandom(5);
  readWords();
  EXPECT_EQ(slots(), fixtureWords(skip));
  EXPECT_EQ(wordsOffset, 4 * (skip + 7));
}

// A text that runs out leaves the slots not reached as they were; readWords
// refuses such a file by name rather than show the words of the level before.
TEST_F(WordsTest, ShortOrEmptyTextsLeaveTheSlotsNotReachedAndAreRefused) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> words;
    WordsTaken taken;
  };
  // Two words passed over: "cat" and "dog" land in slot 0 and are
  // overwritten by "sun"; "hat" goes to slot 1, and the text ends.
  const Case cases[] = {
      {"empty", "", {"old", "old", "old", "old", "old", "old", "old"}, {0, 0}},
      {"four words", "cat dog sun hat\n", {"sun", "hat", "old", "old", "old", "old", "old"}, {16, 4}},
      {"no separator at the end", "cat dog sun hat", {"sun", "hat", "old", "old", "old", "old", "old"}, {15, 4}},
  };
  for (const Case& c : cases) {
    // A known word in every slot makes those that takeWords does not reach visible.
    fillSlots("old");
    // The last argument is the number of words to pass over. They are included in the counts
    // returned, so "cat dog sun hat" gives four words though only two stay in the slots.
    const WordsTaken taken =
        takeWords(reinterpret_cast<const uint8_t*>(c.text.data()), static_cast<int>(c.text.size()), 2);
    EXPECT_EQ(slots(), c.words) << c.name;
    EXPECT_EQ(taken.characters, c.taken.characters) << c.name;
    EXPECT_EQ(taken.words, c.taken.words) << c.name;
  }
  const std::string ctrlZ = "\x1A";  // ends the text
  // The second text has eight words, but all stand behind the end mark; the last text is a single
  // word short.
  const std::string files[] = {"", ctrlZ + "cat dog sun hat pig cow bee ram", "cat dog sun hat\n",
                               "cat dog sun hat pig cow\n"};
  for (const std::string& text : files) {
    writeText("lq3.3", text);
    wordsOffset = 0;
    EXPECT_EQ(stopMessage(readWords), "Too few words in the WORDS file lq3.3") << text;
  }
}

TEST_F(WordsTest, MissingWordsFileIsFatal) {
  removeFile("lq3.3");
  EXPECT_EQ(stopMessage(readWords), "Cannot find WORDS file");
}

TEST_F(WordsTest, PicturesAndBoxesGoToPagesFourAndSix) {
  struct Case {
    const char* word;
    bool second;
  };
  const Case cases[] = {{"giraffe", true}, {"cat", false}, {"dog", true}, {"sun", false},
                        {"hat", false},    {"pig", true},  {"cow", false}};
  std::vector<WordPicture> pictures;
  for (const Case& c : cases) pictures.push_back({c.word, c.second});
  writeWordPictures(pictures);
  for (int i = 0; i < 7; ++i) std::snprintf(WordSlots[i].data(), WordSlots[i].size(), "%s", cases[i].word);
  loadWordArt();
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(cases[i].word);
    const int first = 1 + i;  // the fixture's colour of picture i
    // Samples the middle of a picture: they stand side by side 24 pixels apart, with the second
    // pictures 24 pixels lower.
    EXPECT_EQ(pagePixel(4, 24 * i + 12, 12), first);
    // A missing second picture is the first one again.
    EXPECT_EQ(pagePixel(4, 24 * i + 12, 36), cases[i].second ? kSecondPictureColour : first);
    // Page 4 has its boxes in two columns, filled left to right and then down: box 5 is odd, so it
    // stands at x 240, y 36.
    const int boxX = i % 2 == 0 ? 168 : 240, boxY = 18 * (i / 2);
    EXPECT_EQ(pagePixel(4, boxX + 66, boxY + 2), 15);  // the box's fill
    EXPECT_EQ(pagePixel(4, boxX + 1, boxY + 8), 0);    // its thick left edge
    // On page 6 both pictures and boxes run down the page, 26 pixels apart, the boxes starting 3
    // pixels lower. The points inside them are the same as on page 4.
    EXPECT_EQ(pagePixel(6, 287 + 12, 26 * i + 7 + 12), first);
    EXPECT_EQ(pagePixel(6, 200 + 66, 26 * i + 10 + 2), 15);
    EXPECT_EQ(pagePixel(6, 200 + 1, 26 * i + 10 + 8), 0);
  }
}

TEST_F(WordsTest, MissingFirstPictureIsFatalWithItsName) {
  for (int i = 0; i < 7; ++i) std::snprintf(WordSlots[i].data(), WordSlots[i].size(), "%s", kFixtureWords[i].c_str());
  // The other slots hold fixture words, so the file name in the message must come from this one.
  std::snprintf(WordSlots[3].data(), WordSlots[3].size(), "zebra");
  EXPECT_EQ(stopMessage(loadWordArt), "Cannot find the library file.  Please re-install program.zebra.lq3");
}

}  // namespace
