// A run's files against a folder of stored references, and the refresh
// that makes the folder the run's.
#include "support/references.h"

#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <fstream>

#include "support/built_game.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A picture of 8 by 4 pixels in one grey, 96 bytes in all; the same grey gives the same pixels.
void writeField(const fs::path& file, uint8_t grey) {
  std::vector<uint8_t> rgb(8 * 4 * 3, grey);
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = 8;
  png.height = 4;
  png.format = PNG_FORMAT_RGB;
  ASSERT_NE(png_image_write_to_file(&png, file.c_str(), 0, rgb.data(), 8 * 3, nullptr), 0);
}

// Sets up one file for each outcome: a trace that parts at frame 2, a picture that agrees, one
// found only in the stored folder and one found only in the run's.
class References : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(stored);
    fs::create_directories(run);
    std::ofstream(stored / "trace.txt") << "frame 1 tick 8 a=1\nframe 2 tick 16 a=2\n";
    writeField(stored / "same.png", 7);
    writeField(stored / "old.png", 7);
    std::ofstream(run / "trace.txt") << "frame 1 tick 8 a=1\nframe 2 tick 16 a=3\n";
    writeField(run / "same.png", 7);
    writeField(run / "new.png", 9);
  }
  // Runs after a failed assertion too, so a refresh cannot leak into later tests of the same
  // process.
  void TearDown() override { unsetenv("LQ_UPDATE_REFERENCES"); }

  // Leaves out old.png, which makes it a file the run no longer makes.
  std::map<std::string, fs::path> produced() const {
    return {{"trace.txt", run / "trace.txt"}, {"same.png", run / "same.png"}, {"new.png", run / "new.png"}};
  }

  lqtest::TempFolder folder;
  // Both paths are built from folder, so folder must be declared before them.
  fs::path stored = folder / "stored", run = folder / "run";
};

TEST_F(References, EachDisagreementIsReportedWithWhereItLies) {
  const std::vector<std::string> problems = lqtest::compareWithReferences(stored, produced());
  // Stops here on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(problems.size(), 3u);
  const std::string refresh = " (after an intended change: LQ_UPDATE_REFERENCES=1 ctest)";
  // The produced names come first in map order, new.png, same.png, trace.txt, where same.png adds
  // nothing; old.png follows from the scan of the stored folder.
  EXPECT_EQ(problems[0], (stored / "new.png").string() + ": no stored reference" + refresh);
  EXPECT_EQ(problems[1], (stored / "trace.txt").string() +
                             ": first difference at frame 2 (tick 16), 1 value:\n  a: expected 2, got 3" + refresh);
  EXPECT_EQ(problems[2], (stored / "old.png").string() + ": stored, but the run no longer makes it" + refresh);
}

TEST_F(References, ARefreshMakesTheStoredFolderTheRuns) {
  setenv("LQ_UPDATE_REFERENCES", "1", 1);
  EXPECT_TRUE(lqtest::compareWithReferences(stored, produced()).empty());
  EXPECT_FALSE(fs::exists(stored / "old.png"));
  EXPECT_EQ(lqtest::readAll(stored / "new.png"), lqtest::readAll(run / "new.png"));
  // Back in comparing mode, the same files must now agree, which shows that the refresh really
  // replaced the references.
  unsetenv("LQ_UPDATE_REFERENCES");
  EXPECT_TRUE(lqtest::compareWithReferences(stored, produced()).empty());
  // A file the run failed to write is still a failure when refreshing.
  setenv("LQ_UPDATE_REFERENCES", "1", 1);
  // new.png is still listed, so its absence is the single problem, and the message carries no hint
  // to refresh.
  fs::remove(run / "new.png");
  EXPECT_EQ(lqtest::compareWithReferences(stored, produced()),
            std::vector<std::string>{"new.png: the run did not write it"});
}

}  // namespace
