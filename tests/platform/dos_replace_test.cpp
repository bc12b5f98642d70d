#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "dos_fixture.h"

namespace {

using namespace std::string_literals;

class DosReplace : public DosDirectory {
 protected:
  // Files in the directory other than those named.
  std::vector<std::string> others(const std::vector<std::string>& known) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root_)) {
      const std::string name = entry.path().filename().string();
      if (std::find(known.begin(), known.end(), name) == known.end()) names.push_back(name);
    }
    return names;
  }
};

void killSelf() { ::raise(SIGKILL); }

TEST_F(DosReplace, TheNewContentReplacesTheOldWholeAndNothingIsLeftBeside) {
  writeFile("Ann.lq3", std::string(81, 'x'));  // an older, longer file
  const std::string record = "\x02\x00\x01\x00zebra\0"s;
  ASSERT_TRUE(pc::dosReplaceFile("ANN.LQ3", record.data(), static_cast<int>(record.size())));
  EXPECT_EQ(readFile("Ann.lq3"), record);  // no stray bytes of the old one behind it
  EXPECT_TRUE(others({"Ann.lq3"}).empty());

  ASSERT_TRUE(pc::dosReplaceFile("high.lq3", "", 0));
  EXPECT_EQ(readFile("high.lq3"), "");
}

TEST_F(DosReplace, KeepsTheModeOfTheFileItReplaces) {
  writeFile("Ann.lq3", "old");
  ASSERT_EQ(::chmod(path("Ann.lq3").c_str(), 0640), 0);
  ASSERT_TRUE(pc::dosReplaceFile("Ann.lq3", "new", 3));
  struct stat status;
  ASSERT_EQ(::stat(path("Ann.lq3").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST_F(DosReplace, AFailedWriteChangesNothing) {
  EXPECT_FALSE(pc::dosReplaceFile("missing\\Ann.lq3", "new", 3));  // no such directory
  EXPECT_FALSE(pc::dosReplaceFile(nullptr, "new", 3));
  writeFile("Ann.lq3", "old");
  EXPECT_FALSE(pc::dosReplaceFile("Ann.lq3", nullptr, 3));
  EXPECT_EQ(readFile("Ann.lq3"), "old");
  EXPECT_TRUE(others({"Ann.lq3"}).empty());
}

// The process killed after the new content is written beside the old file
// and before the rename: the old file is whole.
TEST_F(DosReplace, AProcessKilledInTheMiddleOfASaveLeavesTheOldFile) {
  const std::string old = "\x03\x00\x00\x00old record\0"s;
  writeFile("Ann.lq3", old);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    pc::setBeforeRenameHook(killSelf);
    pc::dosReplaceFile("Ann.lq3", "new record", 10);
    ::_exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_EQ(readFile("Ann.lq3"), old);
  // What was left is a hidden temporary file, which no player name can be.
  for (const std::string& name : others({"Ann.lq3"})) EXPECT_EQ(name[0], '.') << name;

  // The next save goes through.
  ASSERT_TRUE(pc::dosReplaceFile("Ann.lq3", "new record", 10));
  EXPECT_EQ(readFile("Ann.lq3"), "new record");
}

TEST_F(DosReplace, DirectoriesAsPlacesToKeepFilesIn) {
  writeFile("afile", "x");
  ASSERT_TRUE(pc::dosMakeDirectory("saves"));
  EXPECT_TRUE(pc::dosMakeDirectory("saves"));  // already there
  EXPECT_FALSE(pc::dosMakeDirectory("none\\saves"));
  EXPECT_EQ(pc::dosDirectoryState("saves\\"), pc::DosDirectoryState::writable);
  EXPECT_EQ(pc::dosDirectoryState("c:saves\\"), pc::DosDirectoryState::writable);
  EXPECT_EQ(pc::dosDirectoryState("nothing\\"), pc::DosDirectoryState::missing);
  EXPECT_EQ(pc::dosDirectoryState("afile\\"), pc::DosDirectoryState::notDirectory);
}

}  // namespace
