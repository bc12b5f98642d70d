/*
 * Checks that a player's record is read from its file form, refused when its values are out of
 * range, and written back byte for byte. FileFields builds the bytes independently of the code
 * under test, starting from values that are accepted, so a case needs to change only the field it
 * is about. Some odd values refuse the whole file, while others are accepted and brought to 0 or
 * 1. The record has no fixed length, since its words end in zero bytes and the keys may be absent.
 */
#include "menus/player_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Appends the low byte first; -1 goes in as FF FF, which is how a negative level reaches the
// reader.
void putWord(Bytes& b, int v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void putLong(Bytes& b, int32_t v) {
  // The shift is done on the unsigned value, so a sign cannot spread into it: 1275 is 0x04FB and
  // becomes FB 04 00 00.
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

// A file laid out by hand, field after field.
struct FileFields {
  int level = 4, figure = 1;
  int32_t offset = 312, score = 1275;
  std::vector<std::string> words = {"cat", "dog", "sun", "hat", "bed", "cow", "fox"};
  int difficulty = 1, keysRedefined = 1;
  Bytes keys = {32, 30, 17, 31, 57};  // D A W S Space
  int joystick = 0;

  // With the default fields this gives 51 bytes: 12 for the numbers in front, 28 for seven words
  // of three letters, 4 for two flags, 5 for the keys and 2 for the joystick.
  Bytes bytes() const {
    Bytes b;
    putWord(b, level);
    putWord(b, figure);
    putLong(b, offset);
    putLong(b, score);
    for (const std::string& w : words) {
      b.insert(b.end(), w.begin(), w.end());
      b.push_back(0);
    }
    putWord(b, difficulty);
    putWord(b, keysRedefined);
    // The five keys are left out altogether when the flag is 0, so the joystick word then follows
    // the flag directly.
    if (keysRedefined) b.insert(b.end(), keys.begin(), keys.end());
    putWord(b, joystick);
    return b;
  }
};

TEST(PlayerRecord, ReadsAndWritesTheFileLayout) {
  const FileFields fields;
  const Bytes file = fields.bytes();
  PlayerRecord r;
  ASSERT_TRUE(readPlayerRecord(file.data(), file.size(), r));
  EXPECT_EQ(r.levelIndex, 4);
  EXPECT_EQ(r.heroFigure, 1);
  EXPECT_EQ(r.wordsOffset, 312);
  EXPECT_EQ(r.score, 1275);
  EXPECT_STREQ(r.words[0].data(), "cat");
  EXPECT_STREQ(r.words[6].data(), "fox");
  EXPECT_EQ(r.difficulty, 1);
  EXPECT_EQ(r.keysRedefined, 1);
  EXPECT_EQ(r.keys[0], 32);
  EXPECT_EQ(r.keys[4], 57);
  EXPECT_EQ(r.joystickOn, 0);

  uint8_t out[kPlayerRecordMax];
  const std::size_t n = writePlayerRecord(r, out);
  EXPECT_EQ(Bytes(out, out + n), file);
}

TEST(PlayerRecord, TheLongestRecordFitsAndWithoutKeysTheyAreNotWritten) {
  FileFields longest;
  // Seven letters is the longest word taken, so this is the largest record: 12 + 7 * 8 + 4 + 5 + 2
  // = 79 bytes, which has to equal kPlayerRecordMax.
  longest.words.assign(7, "abcdefg");
  PlayerRecord r;
  Bytes file = longest.bytes();
  ASSERT_TRUE(readPlayerRecord(file.data(), file.size(), r));
  uint8_t out[kPlayerRecordMax];
  EXPECT_EQ(writePlayerRecord(r, out), kPlayerRecordMax);

  // Only the flag is cleared; the key codes stay in the record, and the writer must leave them out
  // because of the flag.
  r.keysRedefined = 0;
  FileFields without = longest;
  without.keysRedefined = 0;
  const std::size_t n = writePlayerRecord(r, out);
  EXPECT_EQ(Bytes(out, out + n), without.bytes());
}

TEST(PlayerRecord, FilesTheGameCannotUseAreRefused) {
  struct Case {
    const char* name;
    Bytes file;
  };
  auto with = [](auto change) {
    FileFields f;
    change(f);
    return f.bytes();
  };
  Bytes cut = FileFields{}.bytes();
  // Takes away the high byte of the joystick word, so all fields but the last are whole.
  cut.pop_back();
  Bytes unterminated = FileFields{}.bytes();
  unterminated.resize(14);  // inside the first word
  // Levels, figures and difficulties count from 0 in the file, so 20 is level 21, 2 a third figure
  // and 3 a fourth difficulty.
  const Case cases[] = {
      {"empty", {}},
      {"the last byte missing", cut},
      {"a word not ended", unterminated},
      {"level 21", with([](FileFields& f) { f.level = 20; })},
      {"a negative level", with([](FileFields& f) { f.level = -1; })},
      {"a third figure", with([](FileFields& f) { f.figure = 2; })},
      {"a fourth difficulty", with([](FileFields& f) { f.difficulty = 3; })},
      {"a word of eight letters", with([](FileFields& f) { f.words[2] = "elephant"; })},
      {"a word with a capital", with([](FileFields& f) { f.words[0] = "Cat"; })},
      {"a word with a slash", with([](FileFields& f) { f.words[0] = "c/t"; })},
      {"a scan code of 0", with([](FileFields& f) { f.keys[1] = 0; })},
      {"a scan code past the key table", with([](FileFields& f) { f.keys[3] = 89; })},
  };
  for (const Case& c : cases) {
    PlayerRecord r;
    EXPECT_FALSE(readPlayerRecord(c.file.data(), c.file.size(), r)) << c.name;
  }
}

TEST(PlayerRecord, BoundedValuesAndTheWaysOutStayFree) {
  struct Case {
    const char* name;
    FileFields fields;
    int16_t keysRedefined, joystickOn;
  };
  auto with = [](auto change) {
    FileFields f;
    change(f);
    return f;
  };
  // Keys that include Esc (1), Q (16) or Left Shift (42) do not refuse the file; they only switch
  // the player's own keys off. Flags are brought to 0 or 1, so 7 and -3 are both read as 1.
  const Case cases[] = {
      {"own keys in force", FileFields{}, 1, 0},
      {"Esc as a key: not in force", with([](FileFields& f) { f.keys[0] = 1; }), 0, 0},
      {"Q as a key: not in force", with([](FileFields& f) { f.keys[4] = 16; }), 0, 0},
      {"Left Shift as a key: not in force", with([](FileFields& f) { f.keys[2] = 42; }), 0, 0},
      {"any other set value means in force", with([](FileFields& f) { f.keysRedefined = 7; }), 1, 0},
      {"joystick any set value", with([](FileFields& f) { f.joystick = -3; }), 1, 1},
      {"empty words are words", with([](FileFields& f) { f.words.assign(7, ""); }), 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file = c.fields.bytes();
    PlayerRecord r;
    ASSERT_TRUE(readPlayerRecord(file.data(), file.size(), r));
    EXPECT_EQ(r.keysRedefined, c.keysRedefined);
    EXPECT_EQ(r.joystickOn, c.joystickOn);
  }
}

TEST(PlayerRecord, BytesBehindTheRecordAreNotLookedAt) {
  Bytes file = FileFields{}.bytes();
  const std::size_t record = file.size();
  // The size passed on includes the filler, so the reader has to find the record's end from its
  // fields; writing it back must give the shorter length.
  file.resize(kPlayerReadSize, 0xEE);
  PlayerRecord r;
  ASSERT_TRUE(readPlayerRecord(file.data(), file.size(), r));
  uint8_t out[kPlayerRecordMax];
  EXPECT_EQ(writePlayerRecord(r, out), record);
}

}  // namespace
