// The episodes' word lists: every word is one the game can spell and draw.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct WordLine {
  int line = 0;
  std::string word;
  std::vector<std::string> pictures;
};

std::vector<WordLine> readWordList(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot open " << path;
  std::vector<WordLine> words;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    std::istringstream fields(text.substr(0, text.find('#')));
    WordLine entry{number, "", {}};
    if (!(fields >> entry.word)) continue;
    for (std::string picture; fields >> picture;) entry.pictures.push_back(picture);
    words.push_back(entry);
  }
  return words;
}

// The code points of a UTF-8 text; an empty list when it is not UTF-8.
std::vector<char32_t> codePoints(const std::string& text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return {};
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 2) return {};
      point = (point << 6) | (next & 0x3F);
    }
    points.push_back(point);
    i += length;
  }
  return points;
}

// A picture is one emoji the font has a glyph for, so it draws without text
// shaping; an emoji presentation selector behind it is allowed.
char32_t pictureCodePoint(const std::string& picture) {
  std::vector<char32_t> points = codePoints(picture);
  if (points.size() == 2 && points[1] == 0xFE0F) points.pop_back();
  return points.size() == 1 ? points[0] : 0;
}

class WordList : public testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(FT_Init_FreeType(&library_), 0); }
  static void TearDownTestSuite() { FT_Done_FreeType(library_); }
  std::vector<WordLine> words() const {
    return readWordList(std::string(LQ_CONTENT_DIR) + "/" + GetParam() + "/words.txt");
  }
  static FT_Library library_;
};
FT_Library WordList::library_ = nullptr;

TEST_P(WordList, WordsAreShortLowerCaseAndUnique) {
  const std::vector<WordLine> list = words();
  // Enough for many levels of seven, and more than a restart of the list skips.
  EXPECT_GE(list.size(), 150u);
  std::set<std::string> seen;
  for (const WordLine& entry : list) {
    EXPECT_GE(entry.word.size(), 1u) << "line " << entry.line;
    EXPECT_LE(entry.word.size(), 7u) << "line " << entry.line << ": " << entry.word;
    EXPECT_EQ(entry.word.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos)
        << "line " << entry.line << ": " << entry.word;
    EXPECT_TRUE(seen.insert(entry.word).second) << "line " << entry.line << ": " << entry.word << " twice";
  }
}

TEST_P(WordList, EveryWordHasTwoDifferentPicturesOfItsOwn) {
  std::set<std::string> used;
  for (const WordLine& entry : words()) {
    ASSERT_EQ(entry.pictures.size(), 2u) << "line " << entry.line << ": " << entry.word;
    EXPECT_NE(entry.pictures[0], entry.pictures[1]) << "line " << entry.line << ": " << entry.word;
    // A picture shared by two words would let a child match either.
    for (const std::string& picture : entry.pictures)
      EXPECT_TRUE(used.insert(picture).second) << "line " << entry.line << ": " << entry.word << " reuses " << picture;
  }
}

TEST_P(WordList, EveryPictureIsAGlyphOfTheEmojiFont) {
  FT_Face face = nullptr;
  ASSERT_EQ(FT_New_Face(library_, LQ_EMOJI_FONT, 0, &face), 0) << LQ_EMOJI_FONT;
  for (const WordLine& entry : words())
    for (const std::string& picture : entry.pictures) {
      const char32_t point = pictureCodePoint(picture);
      ASSERT_NE(point, 0u) << "line " << entry.line << ": " << picture << " is not a single emoji";
      EXPECT_NE(FT_Get_Char_Index(face, point), 0u) << "line " << entry.line << ": no glyph for " << picture;
    }
  FT_Done_Face(face);
}

INSTANTIATE_TEST_SUITE_P(Episodes, WordList, testing::Values("lq3", "lq2"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
