/*
 * Turns word lists into a words file, a pronunciations file and a picture library with
 * tools::buildWords, then reads the results back. The list is passed as text; its path serves to
 * find picture files beside it and need not exist itself. Most lists come from sixteenWords, which
 * puts the lines under test before fifteen good ones, so the places in refusals count from the
 * test's own text. Library members are found through the directory, cut out by offset and length
 * and decoded to colour numbers, which the tests check pixel by pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>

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
  // `first` has to end its last line with a newline, or "dog" would run on from it. It may hold
  // several words, or none: an empty one leaves fifteen words, one too few.
  std::string text = first;
  // Dog and sun have two pictures and cow is given as a code point, so a good build covers these
  // forms as well.
  const char* more[] = {"dog 🐶 🐕",  "pig 🐷", "cow U+1F42E", "sun ☀️ 🌞", "car 🚗", "bus 🚌",  "hat 🎩", "bed 🛏",
                        "egg 🥚", "cup ☕", "red 🔴",       "key 🔑",           "box 📦", "ball ⚽", "fish 🐟"};
  for (const char* line : more) text += std::string(line) + "\n";
  return text;
}

TEST(WordTool, WritesTheWordsFileAndBothPicturesOfEveryWord) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "words");
  tools::RgbaPicture drawn{100, 50, std::vector<tools::Rgba>(100 * 50, {0xAA, 0, 0, 255})};
  tools::writePng(folder / "words/elephant.png", drawn);
  const std::string list = folder / "words.txt";
  // "words/elephant.png" is found from the folder of the list's path, and words.txt itself is
  // never written. The "# words" line leaves no trace in the words file.
  tools::BuiltWords built = tools::buildWords(list, sixteenWords("# words\nelephan words/elephant.png 🐘\n"), "lq3");

  const std::string wordsFile(built.wordsFile.begin(), built.wordsFile.end());
  EXPECT_EQ(wordsFile, "elephan\ndog\npig\ncow\nsun\ncar\nbus\nhat\nbed\negg\ncup\nred\nkey\nbox\nball\nfish\n");

  std::vector<tools::LibraryEntryInfo> entries = tools::readLibraryDirectory(built.library, "lq3.2");
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.name);
  ASSERT_GE(names.size(), 5u);
  // A seven-letter word keeps its seven letters before the "2".
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
            (std::vector<std::string>{"ELEPHAN.LQ3", "ELEPHAN2.LQ3", "DOG.LQ3", "DOG2.LQ3", "PIG.LQ3"}));
  EXPECT_EQ(names.size(), 16u + 3u);  // second pictures for elephan, dog and sun

  for (const auto& entry : entries) {
    // An entry's offset counts from the start of the whole library, so its bytes can be cut out
    // directly.
    std::vector<std::uint8_t> bytes(built.library.begin() + entry.offset,
                                    built.library.begin() + entry.offset + entry.length);
    tools::IndexedPicture picture = tools::decodePicturePcx(bytes, entry.name).picture;
    // ASSERT leaves the test here, before a picture of another size is read at fixed places.
    ASSERT_EQ(picture.width, 24);
    ASSERT_EQ(picture.height, 24);
    // On white; an emoji sits inside 22x22, so the border rows stay white.
    EXPECT_EQ(picture.at(0, 0), 15) << entry.name;
    if (entry.name != "ELEPHAN.LQ3") {
      EXPECT_EQ(picture.at(12, 0), 15) << entry.name;
    }
    // Counts what is not white: more than 40 of the 576 pixels must be drawn.
    int drawn = 0;
    for (std::uint8_t colour : picture.pixels) drawn += colour != 15;
    EXPECT_GT(drawn, 40) << entry.name << " is nearly empty";
  }
  // The drawn picture is scaled to 24 wide, centred: red across, white above and below.
  std::vector<std::uint8_t> first(built.library.begin() + entries[0].offset,
                                  built.library.begin() + entries[0].offset + entries[0].length);
  tools::IndexedPicture elephant = tools::decodePicturePcx(first, "elephan").picture;
  // 100x50 scaled to 24 wide is 12 high, which leaves 12 rows: six white ones above and six below.
  // Row 12 is therefore inside the drawing from edge to edge, and row 2 is above it.
  EXPECT_EQ(elephant.at(0, 12), 4);
  EXPECT_EQ(elephant.at(23, 12), 4);
  EXPECT_EQ(elephant.at(12, 2), 15);
}

using BadList = tools_test::BadSource;  // its text is the first line, before fifteen good ones

class WordToolRefuses : public testing::TestWithParam<BadList> {};

TEST_P(WordToolRefuses, WithItsPlace) {
  const BadList& bad = GetParam();
  TempFolder folder;
  // The folder is new and empty for each row of the table, so cat.png really is missing.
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
                    BadList{"unknown option", "cat 🐱:spin\n", 1, 5, "\"spin\" is not a picture option"},
                    BadList{"ground past 15", "cat 🐱:ground=16\n", 1, 5, "a ground colour"},
                    BadList{"two yellow faces in a row", "happy 😀\nsleep 😴\n", 2, 1,
                            "\"sleep\" looks too like \"happy\" (line 1) to be in one level with it"},
                    BadList{"six words apart",
                            "happy 😀\nfox 🦊\nowl 🦉\ntent ⛺\nboat ⛵\ndrum 🥁\nsleep 😴\n", 7, 1,
                            "\"sleep\" looks too like \"happy\""},
                    BadList{"a second picture alike", "happy 😀\ngrin 🐶 😃\n", 2, 1, "\"grin\" looks too like"},
                    BadList{"fifteen words", "", 0, 0, "15 words; the game needs at least 16"},
                    BadList{"said two ways", "ufo 🛸 say=you-foe say=oofoe\n", 1, 19, "said one way"},
                    BadList{"said with a digit", "ufo 🛸 say=u4o\n", 1, 12, "written in a to z"},
                    BadList{"said as nothing", "ufo 🛸 say=\n", 1, 7, "say= needs how to say the word"},
                    BadList{"said but no picture", "ufo say=you-foe\n", 1, 1, "\"ufo\" has no pictures"}));

// How to say a word goes into the pronunciations file, "_" as a blank; a
// word said as written is not in it, and a saying is no picture.
TEST(WordTool, WritesHowToSayTheWordsThatNeedIt) {
  TempFolder folder;
  // A saying may stand before the pictures or after them. Ufo has it first and still gets both its
  // pictures, numbered as usual.
  const tools::BuiltWords built = tools::buildWords(
      folder / "words.txt", sixteenWords("ufo say=you_eff_oh 🛸 🛸:flip\nlead 🪨 say=led\n"), "lq3");
  // Two lines for seventeen words: the other fifteen have no saying.
  EXPECT_EQ(built.pronunciations, "ufo you eff oh\nlead led\n");
  std::vector<std::string> names;
  for (const auto& entry : tools::readLibraryDirectory(built.library, "lq3.2")) names.push_back(entry.name);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"UFO.LQ3", "UFO2.LQ3", "LEAD.LQ3"}));
}

// Seven words apart, two look-alikes never meet in one level's seven.
TEST(WordTool, TakesLookAlikesSevenWordsApart) {
  TempFolder folder;
  // Happy is word 1 and sleep word 8, so the seven words from 1 to 7 hold only one of them. With
  // one word fewer between them sleep is word 7 and shares that stretch, which the table above has
  // refused.
  EXPECT_NO_THROW(tools::buildWords(
      folder / "words.txt",
      sixteenWords("happy 😀\nfox 🦊\nowl 🦉\ntent ⛺\nboat ⛵\ndrum 🥁\nkite 🪁\nsleep 😴\n"
                   "ant 🐜\nbat 🦇\ncrab 🦀\ndeer 🦌\nvan 🚐\ngoat 🐐\n"),
      "lq3"));
}

// The drawn picture of one word in the built library.
tools::IndexedPicture builtPicture(const tools::BuiltWords& built, const std::string& member) {
  // Goes by the exact member name, so a word's second picture is asked for with its 2, as in
  // "HALVES2.LQ3".
  for (const auto& entry : tools::readLibraryDirectory(built.library, "lq3.2")) {
    if (entry.name != member) continue;
    std::vector<std::uint8_t> bytes(built.library.begin() + entry.offset,
                                    built.library.begin() + entry.offset + entry.length);
    return tools::decodePicturePcx(bytes, member).picture;
  }
  // ADD_FAILURE marks the test as failed but does not leave it, and ASSERT cannot be used in a
  // function that returns a value. The caller therefore gets an empty picture, without pixels to
  // read.
  ADD_FAILURE() << member << " is not in the library";
  return {};
}

// A disc of one colour on a clear ground, as emoji and hand-drawn pictures
// with transparency come.
tools::RgbaPicture disc(const tools::Rgba& colour) {
  // The radius of 18 around (24, 24) leaves clear ground on every side. On the middle row the disc
  // covers columns 7 to 41; at half size that is about 4 to 20, which leaves column 3 for an
  // outline.
  tools::RgbaPicture picture{48, 48, std::vector<tools::Rgba>(48 * 48, {0, 0, 0, 0})};
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x)
      if ((x - 24) * (x - 24) + (y - 24) * (y - 24) < 18 * 18) picture.at(x, y) = colour;
  return picture;
}

// Counts over the whole picture, so it also shows that a colour is absent.
int countColour(const tools::IndexedPicture& picture, int colour) {
  return static_cast<int>(std::count(picture.pixels.begin(), picture.pixels.end(), colour));
}

// A light figure that would melt into the white frame gets a black outline
// where it meets it; a figure that stands out by itself gets none.
TEST(WordTool, OutlinesLightFiguresOnly) {
  struct Case {
    int colour;
    bool outlined;
  };
  // Which colours count as light does not follow their numbers: 7 gets an outline and 12 gets
  // none.
  for (const Case& c : {Case{15, true}, Case{14, true}, Case{11, true}, Case{7, true}, Case{12, false}, Case{4, false},
                        Case{1, false}, Case{2, false}}) {
    TempFolder folder;
    tools::writePng(folder / "disc.png", disc(tools::kEgaColours[c.colour]));
    const tools::BuiltWords built = tools::buildWords(folder / "words.txt", sixteenWords("disc disc.png\n"), "lq3");
    const tools::IndexedPicture picture = builtPicture(built, "DISC.LQ3");
    ASSERT_EQ(picture.width, 24);
    EXPECT_EQ(picture.at(0, 0), 15) << c.colour << ": the ground stays white";
    EXPECT_EQ(picture.at(12, 12), c.colour) << c.colour;
    // Just left of the disc's edge on the middle row.
    EXPECT_EQ(picture.at(3, 12), c.outlined ? 0 : 15) << c.colour;
    // One black pixel at column 3 would not show that the outline goes round, so the whole picture
    // is counted.
    if (c.outlined) {
      EXPECT_GT(countColour(picture, 0), 40) << c.colour << ": all the way round";
    } else {
      EXPECT_EQ(countColour(picture, 0), 0) << c.colour;
    }
  }
}

// ":flip" mirrors a picture, ":ground=N" sets it on a ground of its own, and
// a picture drawn in the 16 colours is taken as it is.
TEST(WordTool, MirrorsGroundsAndTakesHandDrawnPictures) {
  TempFolder folder;
  // Left half 4, right half 1: a mirrored picture has the two swapped, so one pixel at each edge
  // tells it from the first.
  tools::RgbaPicture halves{24, 24, std::vector<tools::Rgba>(24 * 24, tools::kEgaColours[4])};
  for (int y = 0; y < 24; ++y)
    for (int x = 12; x < 24; ++x) halves.at(x, y) = tools::kEgaColours[1];
  tools::writePng(folder / "halves.png", halves);
  tools::writePng(folder / "white.png", disc(tools::kEgaColours[15]));
  // The drawing names its colours by a letter each and gives the pixels row by row. Here "." is 15
  // and "r" is 4.
  std::string art = "colour . 15\ncolour r 4\npixels\n";
  // The only red pixel is the last of row 0, at (23, 0). Scaling or smoothing would spread or lose
  // a single pixel, so finding exactly one shows the drawing was taken as it is, and its mirror
  // image must have it at (0, 0).
  for (int y = 0; y < 24; ++y) art += std::string(23, '.') + (y == 0 ? "r" : ".") + "\n";
  tools::writeTextFile(folder / "corner.txt", art);
  const tools::BuiltWords built = tools::buildWords(
      folder / "words.txt",
      sixteenWords("halves halves.png halves.png:flip\nwhite white.png:ground=1\ncorner corner.txt corner.txt:flip\n"),
      "lq3");

  EXPECT_EQ(builtPicture(built, "HALVES.LQ3").at(0, 12), 4);
  EXPECT_EQ(builtPicture(built, "HALVES2.LQ3").at(0, 12), 1);
  EXPECT_EQ(builtPicture(built, "HALVES2.LQ3").at(23, 12), 4);
  const tools::IndexedPicture white = builtPicture(built, "WHITE.LQ3");
  // The ground given with the option reaches the corners, in place of white.
  EXPECT_EQ(white.at(0, 0), 1);
  EXPECT_EQ(white.at(12, 12), 15);
  EXPECT_EQ(countColour(white, 0), 0) << "white on blue needs no outline";
  const tools::IndexedPicture corner = builtPicture(built, "CORNER.LQ3");
  EXPECT_EQ(corner.at(23, 0), 4);
  EXPECT_EQ(countColour(corner, 4), 1);
  EXPECT_EQ(builtPicture(built, "CORNER2.LQ3").at(0, 0), 4);
}

TEST(WordTool, RefusesAHandDrawnPictureOfAnotherSize) {
  TempFolder folder;
  // Well formed apart from its size. A PNG of another size is scaled, as the elephant's was, but a
  // drawing in the 16 colours is refused, at column 5 where its name starts.
  tools::writeTextFile(folder / "small.txt", "colour . 15\npixels\n....\n....\n....\n");
  tools_test::expectRefused(
      "4x3", [&] { tools::buildWords(folder / "words.txt", sixteenWords("cat small.txt\n"), "lq3"); }, 1, 5,
      "the picture is 4x3; a word picture drawn in the 16 colours is 24x24");
}

}  // namespace
