// Finding members of a resource library on disk through the DOS file layer:
// case, cut names, duplicates, the moving directory window, damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kits/graphics/library_handle.h"
#include "kits/graphics/library_writer.h"
#include "picture_files.h"
#include "platform/dos.h"
#include "platform/joined_text.h"
#include "shell/entry.h"

namespace {

// Tests build a library in memory, write it as lq3.1 into a directory of their own and open it
// there by its DOS name. The data of each member tells which entry it belongs to, so a hit can be
// checked against the file itself.
class LibraryLookup : public testing::Test {
 protected:
  void SetUp() override {
    resetEverything();
    dir_ = kittest::temporaryDirectory();
    pc::setDosCurrentDirectory(dir_);
  }
  void TearDown() override {
    gfx::closeLibrary(handle_);
    resetEverything();
  }
  // Members named as given, each holding its own index as data.
  std::vector<uint8_t> libraryOf(const std::vector<std::string>& names) {
    std::vector<gfx::LibraryMember> members;
    // Three bytes a member: the index, low byte first, then a marker. Member 300 holds 2C 01 A5.
    for (size_t i = 0; i < names.size(); ++i)
      members.push_back({names[i], {static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), 0xA5}});
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(gfx::writeLibrary(members, bytes, error)) << error;
    return bytes;
  }
  static std::vector<std::string> numbered(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(pc::joinedText("m", std::to_string(i), ".lq"));
    return names;
  }
  int open(const std::vector<uint8_t>& bytes, uint8_t* window = nullptr, int size = 0) {
    kittest::writeBytes(dir_ + "/lq3.1", bytes);
    return gfx::openLibrary(gfx::kLibraryFileMode, "lq3.1", handle_, window, size);
  }
  // The index the member's data names, read back from the file at its offset.
  int find(const char* name) {
    // Gives -1 when the lookup fails and -2 when the offset does not lead to a member's marker;
    // otherwise the index, after checking it against the data.
    gfx::LibraryMemberInfo member;
    if (gfx::findMember(handle_, name, member) != 0) return -1;
    const std::vector<uint8_t> bytes = kittest::readBytes(dir_ + "/lq3.1");
    if (member.offset + 3 > bytes.size() || bytes[member.offset + 2] != 0xA5) return -2;
    EXPECT_EQ(member.index, bytes[member.offset] | bytes[member.offset + 1] << 8);
    return member.index;
  }
  std::string dir_;
  gfx::LibraryHandle handle_;
};

TEST_F(LibraryLookup, NamesAreFoundWhateverTheirCase) {
  ASSERT_EQ(open(libraryOf({"static.lq", "font.lq", "lq3.20"})), 0);
  EXPECT_EQ(handle_.count, 3);
  EXPECT_STREQ(handle_.name, "lq3.1");
  for (const char* name : {"font.lq", "FONT.LQ", "Font.Lq"}) EXPECT_EQ(find(name), 1) << name;
  EXPECT_EQ(find("lq3.20"), 2);
  // The extension is compared with its padding, so .2 does not match .20 and a missing extension
  // does not match .LQ.
  EXPECT_EQ(find("lq3.2"), -1);
  EXPECT_EQ(find("font"), -1);
  EXPECT_EQ(find("f*.lq"), 1);
}

TEST_F(LibraryLookup, LongBaseNamesMatchTheirFirstEight) {
  ASSERT_EQ(open(libraryOf({"elephant.lq3", "elephan2.lq3"})), 0);
  // This name and the next are cut to ELEPHANT; elephan2 differs in the eighth letter, the last
  // one that counts.
  EXPECT_EQ(find("elephants.lq3"), 0);
  EXPECT_EQ(find("elephantine.lq3"), 0);
  EXPECT_EQ(find("elephan2.lq3"), 1);
}

TEST_F(LibraryLookup, TheFirstOfTwoEntriesOfOneNameWins) {
  std::vector<uint8_t> bytes = libraryOf({"a.lq", "twin.lq", "b.lq", "other.lq"});
  // The writer refuses equal names, so entry 3 is renamed in the finished bytes, at 128 + 78 + 1 =
  // 207.
  std::memcpy(&bytes[128 + 3 * 26 + 1], "TWIN    .LQ ", 12);  // a tool that let a duplicate through
  ASSERT_EQ(open(bytes), 0);
  EXPECT_EQ(find("twin.lq"), 1);
}

TEST_F(LibraryLookup, TheWindowMovesOnAndTheNextSearchStartsAgainAtZero) {
  ASSERT_EQ(open(libraryOf(numbered(20))), 0);
  EXPECT_EQ(handle_.windowCapacity, gfx::kBuiltInWindowEntries);
  EXPECT_EQ(find("m15.lq"), 15);
  EXPECT_EQ(handle_.windowFirst, 12);  // windows 0, 6, 12
  EXPECT_EQ(handle_.lastFound, 15);
  // A window of 6 starting at 18 would run past the 20 entries, so it starts at 20 - 6 = 14
  // instead.
  EXPECT_EQ(find("m19.lq"), 19);
  EXPECT_EQ(handle_.windowFirst, 14) << "the last window stays full up to the last entry";
  EXPECT_EQ(handle_.windowEntries, 6);
  EXPECT_EQ(find("m2.lq"), 2);
  EXPECT_EQ(handle_.windowFirst, 0);
  // A miss has to go through the whole directory; the lookup after it must still reach entry 0.
  EXPECT_EQ(find("nothing.lq"), -1);
  EXPECT_EQ(find("m0.lq"), 0);
}

TEST_F(LibraryLookup, AGivenBufferHoldsSizeDiv26Entries) {
  std::vector<uint8_t> window(10000);
  ASSERT_EQ(open(libraryOf(numbered(400)), window.data(), static_cast<int>(window.size())), 0);
  // 10000 / 26 is 384 with 16 bytes left over. Entries 0 to 383 fit in the first window; reaching
  // 399 moves its start to 400 - 384 = 16.
  EXPECT_EQ(handle_.windowCapacity, 384);
  // The handle uses the caller's memory itself, so the vector has to live as long as the lookups.
  EXPECT_EQ(handle_.windowMemory, window.data());
  EXPECT_EQ(find("m383.lq"), 383);
  EXPECT_EQ(handle_.windowFirst, 0) << "no reading while the window holds the entry";
  EXPECT_EQ(find("m399.lq"), 399);
  EXPECT_EQ(handle_.windowFirst, 16);
}

TEST_F(LibraryLookup, AnEmptyLibraryOpensAndFindsNothing) {
  ASSERT_EQ(open(libraryOf({})), 0);
  EXPECT_EQ(handle_.count, 0);
  EXPECT_EQ(find("*.*"), -1);
}

TEST_F(LibraryLookup, DamagedOrMissingLibrariesDoNotOpen) {
  const std::vector<uint8_t> good = libraryOf(numbered(3));
  const std::vector<uint8_t> ten = libraryOf(numbered(10));
  // Entry `index` of `bytes` with its offset or length changed.
  auto withEntry = [](std::vector<uint8_t> bytes, int index, int field, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[128 + 26 * index + field + i] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
  };
  const uint32_t end = static_cast<uint32_t>(good.size());
  // The wrapping case adds 0xFFFFFFFF and 2, which is 1 in 32 bits and would look like a place
  // inside the file. Entry 9 of ten lies beyond the first 6, so its length is noticed only if the
  // open checks the whole directory.
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty file", {}},
      {"half a header", std::vector<uint8_t>(good.begin(), good.begin() + 64)},
      {"signature swapped",
       [&] {
         auto b = good;
         std::swap(b[0], b[1]);
         return b;
       }()},
      {"no signature", std::vector<uint8_t>(good.size(), 0)},
      {"first window cut", std::vector<uint8_t>(good.begin(), good.begin() + 128 + 2 * 26)},
      {"count beyond the file",
       [&] {
         auto b = good;
         b[94] = 0xFF;
         b.resize(128 + 3 * 26);
         return b;
       }()},
      // Lookups read the directory a window at a time; the open walks it all.
      {"directory cut past the first window", std::vector<uint8_t>(ten.begin(), ten.begin() + 128 + 8 * 26)},
      {"member data cut", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"an offset past the end", withEntry(good, 1, 14, end)},
      {"a length past the end", withEntry(good, 2, 18, 4)},
      {"offset and length wrapping past 4 GB", withEntry(withEntry(good, 0, 14, 0xFFFFFFFF), 0, 18, 2)},
      {"an entry past the first window reaching out", withEntry(ten, 9, 18, 0x10000)},
  };
  for (const auto& c : cases) {
    EXPECT_NE(open(c.bytes), 0) << c.what;
    EXPECT_EQ(handle_.file, -1) << c.what << ": the file is closed again";
  }
  EXPECT_NE(gfx::openLibrary(gfx::kLibraryFileMode, "missing.1", handle_, nullptr, 0), 0);
  kittest::writeBytes(dir_ + "/lq3.1", good);
  EXPECT_NE(gfx::openLibrary(2, "lq3.1", handle_, nullptr, 0), 0) << "mode 2";
  // The handle keeps the name in 65 bytes with its terminator.
  kittest::writeBytes(dir_ + "/" + std::string(64, 'a'), good);
  // Both files exist, so the longer name fails for its length and not because the file is missing.
  kittest::writeBytes(dir_ + "/" + std::string(65, 'a'), good);
  EXPECT_EQ(gfx::openLibrary(gfx::kLibraryFileMode, std::string(64, 'a').c_str(), handle_, nullptr, 0), 0);
  EXPECT_EQ(std::string(handle_.name), std::string(64, 'a'));
  EXPECT_NE(gfx::openLibrary(gfx::kLibraryFileMode, std::string(65, 'a').c_str(), handle_, nullptr, 0), 0);
  // The last successful open was of a library that holds m0.lq, so state left over from it would
  // show up as a hit.
  gfx::LibraryMemberInfo member;
  EXPECT_NE(gfx::findMember(handle_, "m0.lq", member), 0) << "a handle that failed to open finds nothing";
}

}  // namespace
