// The built programs on broken copies of the built data, as a user meets
// them: what the terminal shows before the notice, and the exit code.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/built_game.h"
#include "support/game_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The name of what failed follows the full stop at once, so there is no space or newline here: a
// broken picture gives program.static.lq.
constexpr char kLibraryText[] = "Cannot find the library file.  Please re-install program.";
constexpr char kPressAnyKey[] = "Press any key\n";

Bytes readBytes(const fs::path& file) {
  const std::string text = lqtest::readAll(file);
  return Bytes(text.begin(), text.end());
}

// Opening empties the file first, so shorter bytes leave no old tail; the unnamed stream closes at
// the end of the statement, before the game reads the file.
void writeBytes(const fs::path& file, const Bytes& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Lowest byte first: 01 02 00 00 gives 513. The top byte is made unsigned before its shift, as
// 0x80 or more would not fit an int there. at + 3 must lie inside bytes.
uint32_t readLong(const Bytes& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// The directory entry of a library member, by its 12-character name.
std::size_t entryOf(const Bytes& library, const std::string& paddedName) {
  const int count = library[94] | library[95] << 8;
  for (int i = 0; i < count; ++i) {
    // Entries of 26 bytes start at byte 128, so the third (i = 2) is at 180. The name is in bytes
    // 1 to 12; the damages below find the member's offset at 14 and its length at 18.
    const std::size_t entry = 128 + 26 * static_cast<std::size_t>(i);
    if (std::string(library.begin() + entry + 1, library.begin() + entry + 13) == paddedName) return entry;
  }
  throw std::runtime_error("no member " + paddedName);
}

// apply changes a fresh copy of the data in place. shown is compared whole, so an empty one means
// that nothing may be printed before the notice.
struct Damage {
  const char* what;
  std::function<void(const fs::path& dir)> apply;
  std::string shown;  // the terminal up to the notice ("DIR" for the data directory)
  bool waitsForKey;   // the message stays until a key
};

void removeFile(const fs::path& dir, const char* name) { fs::remove(dir / name); }
void cutInHalf(const fs::path& dir, const char* name) {
  Bytes bytes = readBytes(dir / name);
  bytes.resize(bytes.size() / 2);
  writeBytes(dir / name, bytes);
}

// The name e begins the episode's file names, as in lq3.1. The functions returned outlive this
// call, so they capture file by value; a reference to it would dangle.
std::vector<Damage> damages(const std::string& e) {
  const std::string libraries = std::string(kLibraryText) + e + ".1" + e + ".2\n";
  // Names a missing library, words file or level ahead of the program's usual message. A file cut
  // in half is still found, so a cut lq3.S0 gives noLevel alone.
  const std::string missing = "Cannot find " + e;
  const std::string noMusic = "Cannot play the song " + e + ".4: going on without music\n";
  const std::string tooFewWords = "Too few words in the WORDS file " + e + ".3\n";
  const std::string noLevel = "Cannot find one of the program files.  Please re-install from disk.\n";
  auto file = [e](const char* number) { return e + number; };
  return {
      {"an empty directory", [](const fs::path& dir) { fs::remove_all(dir), fs::create_directory(dir); },
       missing + ".1 in DIR\n" + libraries, true},
      {"no main library", [=](const fs::path& dir) { removeFile(dir, file(".1").c_str()); },
       missing + ".1 in DIR\n" + libraries, true},
      {"no word-picture library", [=](const fs::path& dir) { removeFile(dir, file(".2").c_str()); },
       missing + ".2 in DIR\n" + libraries, true},
      {"no words file", [=](const fs::path& dir) { removeFile(dir, file(".3").c_str()); },
       missing + ".3 in DIR\nCannot find WORDS file\n", true},
      {"no first level", [=](const fs::path& dir) { removeFile(dir, file(".S0").c_str()); },
       missing + ".S0 in DIR\n" + noLevel, true},
      {"no first song", [=](const fs::path& dir) { removeFile(dir, file(".4").c_str()); }, noMusic, false},
      {"no title picture (skipped, as designed)", [=](const fs::path& dir) { removeFile(dir, file(".7").c_str()); }, "",
       false},
      {"main library cut in half", [=](const fs::path& dir) { cutInHalf(dir, file(".1").c_str()); }, libraries, true},
      {"word-picture library cut in half", [=](const fs::path& dir) { cutInHalf(dir, file(".2").c_str()); }, libraries,
       true},
      {"words file cut to six words",
       [=](const fs::path& dir) {
         Bytes words = readBytes(dir / file(".3"));
         int separators = 0;
         // The || finishes at++ before its right side is read, so both comparisons see the same
         // byte. The loop stops just past the sixth space or line end, and resize keeps everything
         // up to there.
         std::size_t at = 0;
         while (at < words.size() && separators < 6) separators += words[at++] == '\n' || words[at - 1] == ' ';
         words.resize(at);
         writeBytes(dir / file(".3"), words);
       },
       tooFewWords, true},
      {"first song cut in half", [=](const fs::path& dir) { cutInHalf(dir, file(".4").c_str()); }, noMusic, false},
      {"title picture cut in half", [=](const fs::path& dir) { cutInHalf(dir, file(".7").c_str()); },
       kLibraryText + file(".7") + "\n", true},
      {"first level cut in half", [=](const fs::path& dir) { cutInHalf(dir, file(".S0").c_str()); }, noLevel, true},
      {"a library entry past the end of its file",
       [=](const fs::path& dir) {
         Bytes library = readBytes(dir / file(".1"));
         const std::size_t entry = entryOf(library, "KEY     .LQ ");
         // The offset that puts the member's last byte one past the file: with 1000 bytes and a
         // member of 200 it is 801, and 801 + 200 = 1001. The length stays as it was.
         const uint32_t end = static_cast<uint32_t>(library.size()) - readLong(library, entry + 18) + 1;
         for (int i = 0; i < 4; ++i) library[entry + 14 + i] = static_cast<uint8_t>(end >> (8 * i));
         writeBytes(dir / file(".1"), library);
       },
       libraries, true},
      {"a picture with broken run-length data",
       [=](const fs::path& dir) {
         Bytes library = readBytes(dir / file(".1"));
         // The directory entry and the member's first 128 bytes stay whole, so the library still
         // opens and the failure comes with the picture itself: the message names static.lq, not
         // the libraries.
         const std::size_t entry = entryOf(library, "STATIC  .LQ ");
         const uint32_t offset = readLong(library, entry + 14), length = readLong(library, entry + 18);
         std::fill(library.begin() + offset + 128, library.begin() + offset + length, 0xFF);  // white runs of 63
         writeBytes(dir / file(".1"), library);
       },
       kLibraryText + std::string("static.lq\n"), true},
      {"a words file with control characters",
       [=](const fs::path& dir) {
         // The words come from the built data, not from the copy, which opening the stream has
         // already emptied. The first word is then looked up as a picture, and its escape
         // character must be shown as the text \x1B, not sent to the terminal.
         std::ofstream(dir / file(".3")) << "\x1b[2J \x1b[H " << lqtest::readAll(lqtest::builtData(e) / file(".3"));
       },
       kLibraryText + std::string("\\x1B[2J.") + e + "\n", true},
      {"a damaged first song",
       [=](const fs::path& dir) {
         Bytes song = readBytes(dir / file(".4"));
         std::fill(song.begin() + 2, song.end(), 0xEE);  // "CT" and nothing that plays
         writeBytes(dir / file(".4"), song);
       },
       noMusic, false},
  };
}

class DamagedData : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedData, EachDamageIsNamedAndTheGameEndsThroughItsNotice) {
  const std::string episode = GetParam();
  for (const Damage& damage : damages(episode)) {
    SCOPED_TRACE(damage.what);
    lqtest::TempFolder dir(episode);
    lqtest::copyBuiltData(episode, dir.path());
    damage.apply(dir.path());
    // The script has a folder of its own, so that the directory emptied above stays empty.
    lqtest::TempFolder scripts(episode + "_script");
    // A new player, for the damage that shows only when the first level
    // starts; the last key answers "Press any key"; a game that goes on is
    // closed later.
    std::ofstream(scripts / "keys.txt") << "at 3400 type ann\nat 3420 tap Return\nat 3440 tap Return\n"
                                           "at 6000 tap Return\n";
    lqtest::GameRun run;
    run.episode = episode;
    run.dataDir = dir.path();
    run.script = scripts / "keys.txt";
    // Must lie after the last key at 6000, or a message that waits for a key would get no answer.
    run.maxTicks = 7000;
    const lqtest::GameResult result = lqtest::runGame(run);

    std::string expected = damage.shown;
    for (std::size_t at; (at = expected.find("DIR")) != std::string::npos;) expected.replace(at, 3, dir.path());
    if (damage.waitsForKey) expected += kPressAnyKey;
    EXPECT_EQ(result.exitCode, 0);
    // Without a notice find gives npos and substr the whole output, which could still equal the
    // expected text; the check after this one catches that.
    EXPECT_EQ(result.output.substr(0, result.output.find("╔")), expected);
    EXPECT_NE(result.output.find("╔"), std::string::npos) << "the notice comes last";
    EXPECT_EQ(result.errors, "");
  }
}

INSTANTIATE_TEST_SUITE_P(BothEpisodes, DamagedData, ::testing::Values("lq3", "lq2"));

}  // namespace
