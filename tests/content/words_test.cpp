// The episodes' word lists: enough words for two whole games, the first
// level the easiest, and every picture one of its word's own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "text_source.h"
#include "word_list.h"

namespace {

class WordList : public testing::TestWithParam<const char*> {
 protected:
  std::string path() const { return std::string(LQ_CONTENT_DIR) + "/" + GetParam() + "/words.txt"; }
  std::vector<tools::WordEntry> words() const { return tools::parseWordList(path(), tools::readWholeFile(path())); }
};

TEST_P(WordList, HoldsTwoGamesOfWordsAndBeginsWithTheEasiest) {
  const std::vector<tools::WordEntry> list = words();
  // Twenty levels of seven a game: the second game meets new words too.
  EXPECT_GE(list.size(), 300u);
  ASSERT_GE(list.size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(list[i].word.size(), 3u) << list[i].word << " on the first level";
}

TEST_P(WordList, EveryWordHasTwoDifferentPicturesOfItsOwn) {
  std::set<std::string> used;
  for (const tools::WordEntry& entry : words()) {
    ASSERT_EQ(entry.pictures.size(), 2u) << entry.word;
    const tools::WordPicture& first = entry.pictures[0];
    const tools::WordPicture& second = entry.pictures[1];
    EXPECT_TRUE(first.codePoint != second.codePoint || first.file != second.file || first.flip != second.flip ||
                first.ground != second.ground)
        << entry.word << ": the second picture is the first again";
    // A picture shared by two words would let a child match either.
    std::set<std::string> mine;
    for (const tools::WordPicture& picture : entry.pictures)
      mine.insert(picture.file.empty() ? std::to_string(picture.codePoint) : picture.file);
    for (const std::string& picture : mine)
      EXPECT_TRUE(used.insert(picture).second) << entry.word << " shares a picture with another word";
  }
}

// Every picture draws, and no level's seven holds two that look alike.
TEST_P(WordList, BuildsIntoTheGamesFiles) {
  EXPECT_NO_THROW(tools::buildWords(path(), tools::readWholeFile(path()), GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Episodes, WordList, testing::Values("lq3", "lq2"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
