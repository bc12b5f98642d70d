/*
 * Checks library files from two sides. One test runs lqtool through the shell to create, list and
 * extract a library, and compares the files that come out with those that went in. The others call
 * the library functions directly, to check the date and time stamps and the refusal of bad members
 * and damaged files. Files on disk live in a TempFolder made by the test, and a refusal counts
 * only if the ToolError carries the expected text.
 */
#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>

#include "library_file.h"
#include "platform/joined_text.h"
#include "source_error.h"
#include "temp_folder.h"
#include "text_source.h"

namespace {

using tools_test::TempFolder;

std::vector<std::uint8_t> bytesOf(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Takes local time. tm counts years from 1900 and months from 0, and tm_isdst = -1 leaves it to
// mktime to find out whether summer time applies.
void setTime(const std::string& path, int year, int month, int day, int hour, int minute, int second) {
  std::tm when{};
  when.tm_year = year - 1900, when.tm_mon = month - 1, when.tm_mday = day;
  when.tm_hour = hour, when.tm_min = minute, when.tm_sec = second, when.tm_isdst = -1;
  utimbuf times{std::mktime(&when), std::mktime(&when)};
  ASSERT_EQ(utime(path.c_str(), &times), 0);
}

TEST(LibraryTool, CreateListExtractGivesBackTheSameBytes) {
  TempFolder folder;
  tools::writeBinaryFile(folder / "font.lq", bytesOf("first member"));
  tools::writeBinaryFile(folder / "lq3.20", std::vector<std::uint8_t>(3000, 0xC5));
  tools::writeBinaryFile(folder / "empty.lq", {});
  setTime(folder / "font.lq", 2024, 3, 5, 14, 30, 21);
  const std::string library = folder / "lq3.1", list = folder / "list.txt", out = folder / "out";
  const std::string tool = tools_test::lqtool();
  ASSERT_EQ(std::system((tool + " library create " + library + " " + (folder / "font.lq") + " " + (folder / "lq3.20") +
                         " " + (folder / "empty.lq"))
                            .c_str()),
            0);
  ASSERT_EQ(std::system((tool + " library list " + library + " > " + list).c_str()), 0);
  const std::string listing = tools::readWholeFile(list);
  // A member's line holds its name, offset, length and time. The directory starts at byte 128, and
  // three entries of 26 bytes end it at 206. The next offsets follow from the lengths: 206 + 12 =
  // 218 and 218 + 3000 = 3218. The 21 seconds set above are listed as 20, since DOS stores time in
  // steps of two seconds.
  EXPECT_NE(listing.find("FONT.LQ             206         12  2024-03-05 14:30:20"), std::string::npos) << listing;
  EXPECT_NE(listing.find("LQ3.20              218       3000"), std::string::npos) << listing;
  EXPECT_NE(listing.find("EMPTY.LQ           3218          0"), std::string::npos) << listing;
  ASSERT_EQ(std::system((tool + " library extract " + library + " " + out).c_str()), 0);
  // The directory holds the names in upper case, but extracted files get lower case names.
  EXPECT_EQ(tools::readWholeFile(out + "/font.lq"), "first member");
  EXPECT_EQ(tools::readBinaryFile(out + "/lq3.20"), std::vector<std::uint8_t>(3000, 0xC5));
  EXPECT_TRUE(tools::readBinaryFile(out + "/empty.lq").empty());
  // With a member named after the folder, that one alone is extracted.
  ASSERT_EQ(std::system((tool + " library extract " + library + " " + (folder / "one") + " LQ3.20").c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(folder / "one/lq3.20"));
  EXPECT_FALSE(std::filesystem::exists(folder / "one/font.lq"));
  // An unknown member must make the tool fail; its error text is expected and thrown away.
  EXPECT_NE(std::system((tool + " library extract " + library + " " + out + " nothere.lq 2>/dev/null").c_str()), 0);
}

TEST(LibraryTool, StampsMembersWithTheirFilesDosDateAndTime) {
  TempFolder folder;
  tools::writeBinaryFile(folder / "a.lq", bytesOf("a"));
  setTime(folder / "a.lq", 2024, 3, 5, 14, 30, 21);
  std::vector<tools::LibraryEntryInfo> entries =
      tools::readLibraryDirectory(tools::createLibraryFromFiles({folder / "a.lq"}, "lib"), "lib");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "A.LQ");
  // A DOS date packs the years since 1980 above bit 9, the month above bit 5 and the day below:
  // 44, 3 and 5 here.
  EXPECT_EQ(entries[0].date, (2024 - 1980) << 9 | 3 << 5 | 5);
  // Hours sit above bit 11, minutes above bit 5, and the seconds are halved: 21 / 2 = 10.
  EXPECT_EQ(entries[0].time, 14 << 11 | 30 << 5 | 10);
}

TEST(LibraryTool, RefusesWhatTheDirectoryCannotHold) {
  TempFolder folder;
  tools::writeBinaryFile(folder / "toolongname.lq", bytesOf("x"));
  std::filesystem::create_directories(folder / "other");
  tools::writeBinaryFile(folder / "font.lq", bytesOf("x"));
  // A folder of its own lets both files exist even where file names ignore case. The two names
  // become equal once they are raised to upper case.
  tools::writeBinaryFile(folder / "other/FONT.LQ", bytesOf("y"));
  // `make` does the call that must throw. An accepted input is recorded as a failure without
  // ending the test, so the later refusals are still tried.
  auto refuses = [](auto make, const std::string& expected) {
    try {
      make();
      ADD_FAILURE() << "accepted; expected " << expected;
    } catch (const tools::ToolError& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
  };
  refuses([&] { tools::createLibraryFromFiles({folder / "toolongname.lq"}, "lq3.1"); },
          "lq3.1: member name \"toolongname.lq\" does not fit 8.3");
  refuses(
      [&] {
        tools::createLibraryFromFiles({folder / "font.lq", folder / "other/FONT.LQ"}, "lq3.1");
      },
      "two members named \"FONT.LQ\"");
  std::vector<tools::NamedBytes> many;
  // 65536 is one more than a 16-bit count can hold. The names all differ and fit 8.3 (the last is
  // m65535.lq), so neither of the other refusals can apply.
  for (int i = 0; i < 65536; ++i) many.push_back({pc::joinedText("m", std::to_string(i), ".lq"), {}});
  refuses([&] { tools::createLibrary(many, 0, 0, "lq3.2"); }, "too many members");
}

TEST(LibraryTool, RefusesDamagedLibrariesWhenReading) {
  // Each damage below starts from a fresh copy of this library, so a refusal has a single cause.
  std::vector<std::uint8_t> good = tools::createLibrary({{"a.lq", bytesOf("abc")}}, 0, 0, "lib");
  auto refuses = [](const std::vector<std::uint8_t>& bytes, const std::string& expected) {
    try {
      tools::readLibraryDirectory(bytes, "lib");
      ADD_FAILURE() << "accepted; expected " << expected;
    } catch (const tools::ToolError& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
  };
  std::vector<std::uint8_t> unsigned_ = good;
  unsigned_[1] = 0;
  refuses(unsigned_, "no 0x01 0xCA signature");
  std::vector<std::uint8_t> counted = good;
  // Byte 94 is the low byte of the entry count; nine entries cannot fit in a library made for one.
  counted[94] = 9;
  refuses(counted, "directory of 9 entries runs past the end");
  std::vector<std::uint8_t> long_ = good;
  // Entry 0 starts at byte 128 and its length lies 18 bytes in: 200 is claimed where 3 bytes are
  // stored.
  long_[128 + 18] = 200;
  refuses(long_, "member A.LQ runs past the end");
  std::vector<std::uint8_t> path = good;
  // The name begins one byte into the entry, so this turns A.LQ into /.LQ.
  path[128 + 1] = '/';
  refuses(path, "entry 0 has no 8.3 name");
}

}  // namespace
