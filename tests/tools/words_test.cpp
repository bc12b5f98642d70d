#include <gtest/gtest.h>

#include "library_file.h"
#include "pcx_picture.h"
#include "png_file.h"
#include "source_refusal.h"
#include "temp_folder.h"
#include "text_source.h"
#include "word_list.h"

namespace {

using tools_test::expectRefused;
using tools_test::TempFolder;

// Sixteen words: the fewest the game takes.
std::string sixteenWords(const std::string& first) {
  std::string text = first;
  const char* more[] = {"dog 🐶 🐕",  "pig 🐷", "cow U+1F42E", "sun ☀️ 🌞", "car 🚗", "bus 🚌",  "hat 🎩", "bed 🛏",
                        "egg 🥚", "cup ☕", "red 🔴",       "key 🔑",           "bag 🎒", "ball ⚽", "fish 🐟"};
  for (const char* line : more) text += std::string(line) + "\n";
  return text;
}

TEST(WordTool, WritesTheWordsFileAndBothPicturesOfEveryWord) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "words");
  tools::RgbaPicture drawn{100, 50, std::vector<tools::Rgba>(100 * 50, {0xAA, 0, 0, 255})};
  tools::writePng(folder / "words/elephant.png", drawn);
  const std::string list = folder / "words.txt";
  tools::BuiltWords built = tools::buildWords(list, sixteenWords("# words\nelephan words/elephant.png 🐘\n"), "lq3");

  const std::string wordsFile(built.wordsFile.begin(), built.wordsFile.end());
  EXPECT_EQ(wordsFile, "elephan\ndog\npig\ncow\nsun\ncar\nbus\nhat\nbed\negg\ncup\nred\nkey\nbag\nball\nfish\n");

  std::vector<tools::LibraryEntryInfo> entries = tools::readLibraryDirectory(built.library, "lq3.2");
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.name);
  ASSERT_GE(names.size(), 5u);
  // A seven-letter word keeps its seven letters before the "2".
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
            (std::vector<std::string>{"ELEPHAN.LQ3", "ELEPHAN2.LQ3", "DOG.LQ3", "DOG2.LQ3", "PIG.LQ3"}));
  EXPECT_EQ(names.size(), 16u + 3u);  // second pictures for elephan, dog and sun

  for (const auto& entry : entries) {
    std::vector<std::uint8_t> bytes(built.library.begin() + entry.offset,
                                    built.library.begin() + entry.offset + entry.length);
    tools::IndexedPicture picture = tools::decodePicturePcx(bytes, entry.name).picture;
    ASSERT_EQ(picture.width, 24);
    ASSERT_EQ(picture.height, 24);
    // On white; an emoji sits inside 22x22, so the border rows stay white.
    EXPECT_EQ(picture.at(0, 0), 15) << entry.name;
    if (entry.name != "ELEPHAN.LQ3") {
      EXPECT_EQ(picture.at(12, 0), 15) << entry.name;
    }
    int drawn = 0;
    for (std::uint8_t colour : picture.pixels) drawn += colour != 15;
    EXPECT_GT(drawn, 40) << entry.name << " is nearly empty";
  }
  // The drawn picture is scaled to 24 wide, centred: red across, white above and below.
  std::vector<std::uint8_t> first(built.library.begin() + entries[0].offset,
                                  built.library.begin() + entries[0].offset + entries[0].length);
  tools::IndexedPicture elephant = tools::decodePicturePcx(first, "elephan").picture;
  EXPECT_EQ(elephant.at(0, 12), 4);
  EXPECT_EQ(elephant.at(23, 12), 4);
  EXPECT_EQ(elephant.at(12, 2), 15);
}

using BadList = tools_test::BadSource;  // its text is the first line, before fifteen good ones

class WordToolRefuses : public testing::TestWithParam<BadList> {};

TEST_P(WordToolRefuses, WithItsPlace) {
  const BadList& bad = GetParam();
  TempFolder folder;
  expectRefused(bad, [&] { tools::buildWords(folder / "words.txt", sixteenWords(bad.text), "lq3"); });
}

INSTANTIATE_TEST_SUITE_P(
    Table, WordToolRefuses,
    testing::Values(BadList{"eight letters", "elephant 🐘\n", 1, 1, "\"elephant\" has more than 7 letters"},
                    BadList{"capital", "caT 🐱\n", 1, 3, "has a letter outside a to z"},
                    BadList{"accent", "café ☕\n", 1, 4, "has a letter outside a to z"},
                    BadList{"twice", "dog 🐕\n", 2, 1, "\"dog\" is listed twice"},
                    BadList{"no pictures", "cat\n", 1, 1, "\"cat\" has no pictures"},
                    BadList{"three pictures", "cat 🐱 🐈 🐈\n", 1, 9, "at most two pictures"},
                    BadList{"two characters", "cat 🐱🐈\n", 1, 5, "one emoji"},
                    BadList{"a letter as picture", "cat x\n", 1, 5, "one emoji"},
                    BadList{"missing png", "cat cat.png\n", 1, 5, "cat.png: the picture is missing"},
                    BadList{"not in the font", "cat U+E000\n", 1, 5, "the emoji font has no U+E000"},
                    BadList{"bad code point", "cat U+XYZ\n", 1, 5, "not a code point"},
                    BadList{"fifteen words", "", 0, 0, "15 words; the game needs at least 16"}));

}  // namespace
