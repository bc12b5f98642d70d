// The library file's names and layout as the writer makes them and the
// lookup keys read them.
#include "kits/graphics/library_format.h"

#include <gtest/gtest.h>

#include <string>

#include "kits/graphics/library_writer.h"
#include "platform/joined_text.h"

namespace {

std::string keyText(const std::string& name) {
  const gfx::MemberKey key = gfx::memberKey(name);
  return {key.begin(), key.end()};
}

// The base is cut or blank-padded to 8 characters and the extension to 3, with a dot between them
// even when the name has none. A star turns the rest of its own field into question marks, so
// a*.l* gives A and seven of them, while the star in abcdefgh*.x has no room left. The first dot
// splits the name: a.b.c keeps .C inside its extension.
TEST(MemberKey, UpperCasedCutAndPadded) {
  const struct {
    const char* name;
    const char* key;
  } cases[] = {
      {"font.lq", "FONT    .LQ "},     {"lq3.20", "LQ3     .20 "},    {"zibbyzibby.lq", "ZIBBYZIB.LQ "},
      {"x", "X       .   "},           {"abc.defgh", "ABC     .DEF"}, {"a*.l*", "A???????.L??"},
      {"*.*", "????????.???"},         {"ab?d.lq3", "AB?D    .LQ3"},  {"Word2.LQ3", "WORD2   .LQ3"},
      {"abcdefgh*.x", "ABCDEFGH.X  "}, {"a.b.c", "A       .B.C"},
  };
  for (const auto& c : cases) EXPECT_EQ(keyText(c.name), c.key) << c.name;
}

// A question mark stands for one position and the other positions must be equal, blanks included:
// f?nt.* has a blank in fifth place, so it matches FONT but not FONTS.
TEST(MemberKey, QuestionMarksMatchAnything) {
  const auto entry = [](const char* name) { return reinterpret_cast<const uint8_t*>(name); };
  EXPECT_TRUE(gfx::keyMatches(gfx::memberKey("font.lq"), entry("FONT    .LQ ")));
  EXPECT_FALSE(gfx::keyMatches(gfx::memberKey("font.lq"), entry("FONT    .LQ3")));
  EXPECT_FALSE(gfx::keyMatches(gfx::memberKey("fon.lq"), entry("FONT    .LQ ")));
  EXPECT_TRUE(gfx::keyMatches(gfx::memberKey("f*.lq"), entry("FONT    .LQ ")));
  EXPECT_TRUE(gfx::keyMatches(gfx::memberKey("f?nt.*"), entry("FONT    .LQ3")));
  EXPECT_FALSE(gfx::keyMatches(gfx::memberKey("f?nt.*"), entry("FONTS   .LQ3")));
}

TEST(LibraryWriter, EntryNamesAreUpperCase83) {
  EXPECT_EQ(gfx::entryName("font.lq"), "FONT    .LQ ");
  EXPECT_EQ(gfx::entryName("abcdefgh.xyz"), "ABCDEFGH.XYZ");
  EXPECT_EQ(gfx::entryName("readme"), "README  .   ");
  // Stored names are refused where a lookup key would be cut: abcdefghi.lq has nine letters before
  // the dot and is not shortened.
  for (const char* bad : {"", ".lq", "abcdefghi.lq", "a.abcd", "a b.lq", "a.b.c", "a?.lq", "a*.lq", "a/b.lq"})
    EXPECT_EQ(gfx::entryName(bad), "") << bad;
}

// Reads size bytes, lowest first, by starting at the last: 21 5A gives 0x5A21. The caller must
// make sure that at + size lies inside bytes.
uint32_t number(const std::vector<uint8_t>& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

TEST(LibraryWriter, LaysOutHeaderDirectoryAndData) {
  const std::vector<gfx::LibraryMember> members = {
      {"font.lq", {1, 2, 3}, 0x5A21, 0x6000},
      {"Lq3.20", {9, 8, 7, 6, 5}, 0x1234, 0x4321},
  };
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(gfx::writeLibrary(members, bytes, error)) << error;
  ASSERT_EQ(bytes.size(), 128u + 2 * 26 + 3 + 5);
  EXPECT_EQ(bytes[0], 0x01);
  EXPECT_EQ(bytes[1], 0xCA);
  EXPECT_EQ(number(bytes, 94, 2), 2u);
  for (size_t i = 0; i < members.size(); ++i) {
    // Entries are 26 bytes: the name starts at byte 1, a zero follows it at 13, then offset,
    // length, date and time at 14, 18, 22 and 24.
    const size_t entry = 128 + 26 * i;
    EXPECT_EQ(std::string(bytes.begin() + entry + 1, bytes.begin() + entry + 13), gfx::entryName(members[i].name));
    EXPECT_EQ(bytes[entry + 13], 0);
    const uint32_t offset = number(bytes, entry + 14, 4), length = number(bytes, entry + 18, 4);
    ASSERT_EQ(length, members[i].data.size());
    ASSERT_LE(offset + length, bytes.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + offset, bytes.begin() + offset + length), members[i].data);
    EXPECT_EQ(number(bytes, entry + 22, 2), members[i].date);
    EXPECT_EQ(number(bytes, entry + 24, 2), members[i].time);
  }
}

TEST(LibraryWriter, RefusesWhatTheFormatCannotHold) {
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_FALSE(gfx::writeLibrary({{"toolongname.lq", {}}}, bytes, error));
  EXPECT_NE(error.find("toolongname.lq"), std::string::npos) << error;
  EXPECT_FALSE(gfx::writeLibrary({{"font.lq", {1}}, {"FONT.LQ", {2}}}, bytes, error)) << "same name in another case";
  // The names m0 to m65535 are short and distinct, so the count, one above what 16 bits hold, is
  // the one reason for refusal.
  std::vector<gfx::LibraryMember> many(65536);
  for (size_t i = 0; i < many.size(); ++i) many[i].name = pc::joinedText("m", std::to_string(i));
  EXPECT_FALSE(gfx::writeLibrary(many, bytes, error));
  many.pop_back();
  EXPECT_TRUE(gfx::writeLibrary(many, bytes, error)) << "65535 members fit the count";
  EXPECT_EQ(number(bytes, 94, 2), 65535u);
}

}  // namespace
