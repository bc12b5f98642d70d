/*
 * Runs the DOS file calls on real files in the fixture's scratch directory, checking results both
 * through the calls and through the host's own view of the file. A handle from dosOpen() or
 * dosCreate() carries the position and the mode for the reads, writes and seeks that follow, and
 * dosClose() frees it for reuse. Failures show as -1, or as false from dosFileInfo().
 */
#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <vector>

#include "dos_fixture.h"

namespace {

using pc::FileMode;
using namespace std::string_literals;

class DosFiles : public DosDirectory {};

// Reads to the end in pieces of the given size, so that a caller can make the text straddle
// several reads.
std::string readAll(int handle, int chunk) {
  std::string text;
  std::vector<char> buffer(chunk);
  int got = 0;
  while ((got = pc::dosRead(handle, buffer.data(), chunk)) > 0) text.append(buffer.data(), got);
  // The loop also stops on -1, an error; only 0 is the end of the file.
  EXPECT_EQ(got, 0);
  return text;
}

TEST_F(DosFiles, WritesThenReadsBack) {
  const int handle = pc::dosCreate("player.lq3");
  ASSERT_GE(handle, 5);  // 0-4 are the standard devices
  // The s suffix keeps all 14 bytes; made from a plain C string, the record would stop at its
  // second byte.
  const std::string record =
      "\x02\x00\x01\x00"
      "zebra\0cat\0"s;  // a player record: bytes, NULs among them
  const int size = static_cast<int>(record.size());
  EXPECT_EQ(pc::dosWrite(handle, record.data(), size), size);
  EXPECT_EQ(pc::dosSeek(handle, 0, 0), 0);
  char back[32] = {};
  // Asking for 32 bytes near the end gives just the 14 there are.
  EXPECT_EQ(pc::dosRead(handle, back, 32), size);
  EXPECT_EQ(std::string(back, size), record);
  EXPECT_EQ(pc::dosClose(handle), 0);
  EXPECT_EQ(readFile("player.lq3"), record);
}

TEST_F(DosFiles, SeeksFromEachOriginAndMeasuresTheFile) {
  writeFile("lq3.S0", "0123456789");
  const int handle = pc::dosOpen("lq3.S0", FileMode::readWrite);
  ASSERT_GE(handle, 0);
  // The last argument is the origin: 0 the start, 1 the current position, 2 the end.
  EXPECT_EQ(pc::dosSeek(handle, 0, 2), 10);  // the length
  EXPECT_EQ(pc::dosSeek(handle, 4, 0), 4);
  // From 4 back to 3, so the read below gets '3' and leaves the position at 4.
  EXPECT_EQ(pc::dosSeek(handle, -1, 1), 3);
  char c = 0;
  EXPECT_EQ(pc::dosRead(handle, &c, 1), 1);
  EXPECT_EQ(c, '3');
  EXPECT_EQ(pc::dosSeek(handle, -11, 2), -1);  // before the start
  EXPECT_EQ(pc::dosSeek(handle, 0, 3), -1);    // no such origin
  EXPECT_EQ(pc::dosSeek(handle, 0, 1), 4);     // a failed seek moves nothing
  EXPECT_EQ(pc::dosSeek(handle, 12, 0), 12);   // past the end is allowed; writing there grows the file
  EXPECT_EQ(pc::dosWrite(handle, "x", 1), 1);
  // The one byte written at offset 12 makes the length 13.
  EXPECT_EQ(pc::dosSeek(handle, 0, 2), 13);
}

TEST_F(DosFiles, TextModeDropsCarriageReturnsAndEndsAtCtrlZ) {
  writeFile("lq3.3", "cat\r\ndog\r\n\x1Ahidden\r\n");
  const int text = pc::dosOpen("lq3.3", FileMode::read, true);
  ASSERT_GE(text, 0);
  EXPECT_EQ(readAll(text, 64), "cat\ndog\n");
  EXPECT_EQ(pc::dosRead(text, nullptr, 0), 0);
  // The two lines take 5 bytes each on disk, carriage returns included, which puts the Ctrl-Z at
  // offset 10.
  EXPECT_EQ(pc::dosSeek(text, 0, 1), 10);  // left on the Ctrl-Z, so the text stays ended
  char c = 0;
  EXPECT_EQ(pc::dosRead(text, &c, 1), 0);

  // A read of n characters that passes a carriage return comes back short,
  // and seeks count the bytes of the file.
  EXPECT_EQ(pc::dosSeek(text, 0, 0), 0);
  char four[4] = {};
  // Four bytes are used up, c, a, t and the carriage return, but three are handed over.
  EXPECT_EQ(pc::dosRead(text, four, 4), 3);
  EXPECT_EQ(std::string(four, 3), "cat");
  EXPECT_EQ(pc::dosSeek(text, 0, 1), 4);

  // Without the text flag, carriage returns, the Ctrl-Z and what follows it come through
  // unchanged.
  const int binary = pc::dosOpen("lq3.3", FileMode::read);
  EXPECT_EQ(readAll(binary, 5), "cat\r\ndog\r\n\x1Ahidden\r\n");
}

TEST_F(DosFiles, BadHandlesAndWrongModesFail) {
  writeFile("lq3.4", "CT");
  const int reader = pc::dosOpen("lq3.4", FileMode::read);
  const int writer = pc::dosOpen("lq3.4", FileMode::write);
  ASSERT_GE(reader, 0);
  ASSERT_GE(writer, 0);
  // A number that was valid a moment ago, to show that closing makes it unusable.
  const int closed = pc::dosCreate("gone.lq3");
  ASSERT_EQ(pc::dosClose(closed), 0);

  char byte = 0;
  // Standard devices, unopened table entries and numbers outside the table on both sides. Handle 1
  // is left out because writing to it is standard output.
  for (const int handle : {-1, 0, 3, 4, 19, 20, 1000, closed}) {
    EXPECT_EQ(pc::dosRead(handle, &byte, 1), -1) << handle;
    EXPECT_EQ(pc::dosSeek(handle, 0, 0), -1) << handle;
    EXPECT_EQ(pc::dosClose(handle), -1) << handle;
    EXPECT_EQ(pc::dosWrite(handle, &byte, 1), -1) << handle;
  }
  EXPECT_EQ(pc::dosWrite(reader, "x", 1), -1);
  EXPECT_EQ(pc::dosRead(writer, &byte, 1), -1);
  // A negative count fails, and so does a null buffer with a count above 0.
  EXPECT_EQ(pc::dosRead(reader, &byte, -1), -1);
  EXPECT_EQ(pc::dosRead(reader, nullptr, 1), -1);
  EXPECT_EQ(pc::dosWrite(writer, nullptr, 1), -1);
  EXPECT_EQ(pc::dosWrite(writer, "ab", 1), 1);  // opening for writing keeps what is there
  EXPECT_EQ(readFile("lq3.4"), "aT");
}

TEST_F(DosFiles, OpensOnlyFilesThatExist) {
  std::filesystem::create_directory(path("lq3.d0"));
  EXPECT_EQ(pc::dosOpen("missing.lq3", FileMode::read), -1);
  EXPECT_EQ(pc::dosOpen("lq3.d0", FileMode::read), -1);  // a directory is no file
  // A plain open of a pipe for reading blocks until a writer appears, so a mistake here would hang
  // the test.
  ASSERT_EQ(::mkfifo(path("lq3.d1").c_str(), 0600), 0);
  EXPECT_EQ(pc::dosOpen("lq3.d1", FileMode::read), -1);  // nor a pipe, and opening it does not hang
  EXPECT_EQ(pc::dosCreate("lq3.d0"), -1);
  // The directory in the path does not exist and is not made.
  EXPECT_EQ(pc::dosCreate("nowhere\\high.lq3"), -1);
  EXPECT_EQ(pc::dosOpen(nullptr, FileMode::read), -1);
  EXPECT_EQ(pc::dosCreate(""), -1);
}

TEST_F(DosFiles, TheHandleTableIsFixedAndReused) {
  writeFile("lq3.2", "");
  std::vector<int> handles;
  // Opens the same file over and over until the table is full and dosOpen() gives -1.
  for (int handle; (handle = pc::dosOpen("lq3.2", FileMode::read)) >= 0;) handles.push_back(handle);
  ASSERT_EQ(handles.size(), 15u);  // FILES=20 less the five standard devices
  EXPECT_EQ(handles.front(), 5);
  EXPECT_EQ(handles.back(), 19);
  EXPECT_EQ(pc::dosClose(9), 0);
  // The table was full, so the entry just closed is the only one to be had.
  EXPECT_EQ(pc::dosOpen("lq3.2", FileMode::read), 9);
  // Frees the whole table at once, so numbering starts at 5 again.
  pc::resetDos();
  EXPECT_EQ(pc::dosOpen("lq3.2", FileMode::read), 5);
}

TEST_F(DosFiles, CreateEmptiesAnExistingFile) {
  writeFile("high.lq3", "old table");
  const int handle = pc::dosCreate("high.lq3");
  ASSERT_GE(handle, 0);
  EXPECT_EQ(pc::dosSeek(handle, 0, 2), 0);
}

TEST_F(DosFiles, GivesLengthDateAndTimeAsADirectoryEntry) {
  writeFile("lq3.7", std::string(1234, 'p'));
  std::tm local{};
  local.tm_year = 1994 - 1900;
  local.tm_mon = 5;  // June
  local.tm_mday = 17;
  local.tm_hour = 14;
  local.tm_min = 35;
  local.tm_sec = 51;
  // Lets mktime() work out whether daylight saving applies, so the local time stays 14:35:51 in
  // any zone.
  local.tm_isdst = -1;
  const utimbuf times{std::mktime(&local), std::mktime(&local)};
  ASSERT_EQ(::utime(path("lq3.7").c_str(), &times), 0);

  pc::DosFileInfo info;
  ASSERT_TRUE(pc::dosFileInfo("LQ3.7", info));
  EXPECT_EQ(info.length, 1234u);
  // Years count from 1980, hence 14 for 1994; the month starts at bit 5 and the day at bit 0.
  EXPECT_EQ(info.date, (14 << 9) | (6 << 5) | 17);
  // Seconds are halved to fit five bits: 51 / 2 gives 25.
  EXPECT_EQ(info.time, (14 << 11) | (35 << 5) | 25);  // two-second steps
  EXPECT_FALSE(pc::dosFileInfo("missing", info));
}

}  // namespace
