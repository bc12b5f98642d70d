// lqtool words teacher: a teacher's own list turned into an episode of its
// own, or refused with its place and nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "library_file.h"
#include "png_file.h"
#include "support/built_game.h"
#include "support/game_run.h"
#include "temp_folder.h"
#include "text_source.h"

namespace {

namespace fs = std::filesystem;
using tools_test::TempFolder;

// Binary mode keeps every "\n" a single byte on each platform, so whole files can be compared as
// text. The unnamed stream is closed at the end of the statement, before lqtool opens the file.
void writeText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A stand-in for the shipped episode: its libraries, a level, its own words
// and a player's file, which is no part of the episode.
void makeShipped(const fs::path& dir) {
  fs::create_directories(dir);
  // Each file holds its own name, so a copy in the new episode can be told by its content.
  for (const char* name : {"lq3.1", "lq3.S0", "lq3.4"}) writeText(dir / name, std::string("shipped ") + name);
  writeText(dir / "lq3.2", "the shipped word pictures");
  writeText(dir / "lq3.3", "cat\ndog\n");
  writeText(dir / "ANN.lq3", "a player");
}

// `folder` stays the first member: members are set up in the order declared, and the paths below
// are made from it.
struct Teacher {
  TempFolder folder;
  fs::path list = folder.path() / "week1.txt";
  fs::path shipped = folder.path() / "shipped";
  fs::path out = folder.path() / "week1";
  fs::path sheet = folder.path() / "week1-pictures.png";
  Teacher() {
    makeShipped(shipped);
    // It lies beside the list, which names it as plain "nest.png".
    tools::writePng(folder / "nest.png", {30, 20, std::vector<tools::Rgba>(30 * 20, tools::kEgaColours[6])});
  }
  // Writes the list and runs lqtool as a program of its own. Only the disk changes, so a second
  // call on one Teacher meets the folder the first call left.
  lqtest::GameResult build(const std::string& text) const {
    writeText(list, text);
    return lqtest::runProgram(
        {tools_test::lqtool(), "words", "teacher", list.string(), shipped.string(), out.string()});
  }
};

// Covers a word with two pictures, one with a picture file and one with a saying. Five words are
// too few for the game by themselves.
const char* const kFiveWords = "apple 🍎 🍏\nnest nest.png\nfrog 🐸 say=frogg\nmoon 🌙\nsock 🧦\n";

TEST(TeacherWords, FiveWordsMakeAnEpisodeOfTheirOwn) {
  const Teacher teacher;
  const lqtest::GameResult run = teacher.build(kFiveWords);
  ASSERT_EQ(run.exitCode, 0) << run.both();
  EXPECT_NE(run.output.find("--data " + teacher.out.string()), std::string::npos) << run.output;
  // The shipped files but words, pictures and players; the list again and
  // again until the game has the sixteen words it needs.
  EXPECT_EQ(lqtest::readAll(teacher.out / "lq3.1"), "shipped lq3.1");
  EXPECT_EQ(lqtest::readAll(teacher.out / "lq3.S0"), "shipped lq3.S0");
  EXPECT_FALSE(fs::exists(teacher.out / "ANN.lq3"));
  // Three rounds of five words give 15, one short of sixteen, so the list is written four times.
  std::string twenty;
  for (int i = 0; i < 4; ++i) twenty += "apple\nnest\nfrog\nmoon\nsock\n";
  EXPECT_EQ(lqtest::readAll(teacher.out / "lq3.3"), twenty);
  // One line, though frog stands four times in the words file. The pictures below are not repeated
  // either: five words and apple's second make six.
  EXPECT_EQ(lqtest::readAll(teacher.out / "lq3.say"), "frog frogg\n");
  const std::vector<std::uint8_t> library = tools::readBinaryFile((teacher.out / "lq3.2").string());
  std::vector<std::string> names;
  for (const auto& entry : tools::readLibraryDirectory(library, "lq3.2")) names.push_back(entry.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"APPLE.LQ3", "APPLE2.LQ3", "NEST.LQ3", "FROG.LQ3", "MOON.LQ3", "SOCK.LQ3"}));
  const tools::RgbaPicture sheet = tools::readPng(teacher.sheet.string());
  EXPECT_GT(sheet.width, 6 * 24);

  // Built again from a changed list, the episode is replaced.
  ASSERT_EQ(teacher.build("apple 🍎\nmoon 🌙\n").exitCode, 0);
  // Only the first two words are compared (5 + 1 + 4 + 1 = 11 characters), which leaves the number
  // of rounds open.
  EXPECT_EQ(lqtest::readAll(teacher.out / "lq3.3").substr(0, 11), "apple\nmoon\n");
}

struct Fault {
  const char* what;
  const char* line;  // the list's third line
  const char* message;
};

TEST(TeacherWords, AFaultInTheListIsNamedAtItsPlaceAndNothingIsWritten) {
  for (const Fault& fault : {
           // Columns count characters, not bytes: in "owl 🦉 owl2.png" the emoji is column 5 and
           // the file name starts at 7. No owl.jpg or owl.txt exists, yet the refusal is about the
           // kind of file, not a missing one.
           Fault{"eight letters", "elephant 🐘", ":3:1: \"elephant\" has more than 7 letters"},
           Fault{"a capital", "Frog 🐸", ":3:1: \"Frog\" has a letter outside a to z"},
           Fault{"an accent", "café ☕", ":3:4: \"café\" has a letter outside a to z"},
           Fault{"a missing picture", "owl owl.png", ":3:5: cannot find the picture owl.png"},
           Fault{"a second picture missing", "owl 🦉 owl2.png", ":3:7: cannot find the picture owl2.png"},
           Fault{"a photo", "owl owl.jpg", ":3:5: owl.jpg is not a PNG picture"},
           Fault{"a picture drawn as text", "owl owl.txt", ":3:5: owl.txt is not a PNG picture"},
           Fault{"a PNG in name only", "owl fake.png", ":3:5: fake.png is not a PNG picture"},
       }) {
    const Teacher teacher;
    // The file exists, so only its content can give it away.
    writeText(teacher.folder.path() / "fake.png", "not a picture at all");
    const lqtest::GameResult run = teacher.build(std::string("apple 🍎\nmoon 🌙\n") + fault.line + "\nsock 🧦\n");
    EXPECT_EQ(run.exitCode, 1) << fault.what;
    EXPECT_NE(run.errors.find(teacher.list.string() + fault.message), std::string::npos)
        << fault.what << ": " << run.errors;
    EXPECT_FALSE(fs::exists(teacher.out)) << fault.what;
    EXPECT_FALSE(fs::exists(teacher.sheet)) << fault.what;
  }
}

TEST(TeacherWords, AFolderItDidNotMakeIsLeftAlone) {
  const Teacher teacher;
  fs::create_directories(teacher.out);
  // The first test shows that a folder made by the tool is replaced. This one holds a file from
  // elsewhere, so even a good list must be refused.
  writeText(teacher.out / "homework.txt", "mine");
  const lqtest::GameResult run = teacher.build(kFiveWords);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("was not made by lqtool words teacher"), std::string::npos) << run.errors;
  EXPECT_EQ(lqtest::readAll(teacher.out / "homework.txt"), "mine");
  EXPECT_FALSE(fs::exists(teacher.out / "lq3.3"));
}

}  // namespace
