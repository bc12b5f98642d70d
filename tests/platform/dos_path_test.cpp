#include <filesystem>

#include "dos_fixture.h"

namespace {

class DosPath : public DosDirectory {
 protected:
  void SetUp() override {
    DosDirectory::SetUp();
    writeFile("lq3.1", "library");
    std::filesystem::create_directory(path("Save"));
    writeFile("Save/HIGH.LQ3", "");
  }
};

TEST_F(DosPath, MapsNamesAsDosWould) {
  struct Case {
    std::string dosName, hostPath;
  };
  const Case cases[] = {
      {"lq3.1", root_ + "/lq3.1"},
      {"LQ3.1", root_ + "/lq3.1"},                    // found whatever its case
      {"new.lq3", root_ + "/new.lq3"},                // not there yet: kept as given
      {"save\\high.lq3", root_ + "/Save/HIGH.LQ3"},   // every step matched
      {"SAVE/Zibby.lq3", root_ + "/Save/Zibby.lq3"},  // slashes too
      {"a:save\\", root_ + "/Save/"},                 // a drive with a relative directory
      {"c:" + root_ + "\\SAVE\\", root_ + "/Save/"},  // a drive with an absolute one
      {"E:\\" + root_.substr(1) + "\\lq3.1", root_ + "/lq3.1"},
      {"\\menu.exe", "/menu.exe"},  // the root of the drive is the host's root
      {"a:\\", "/"},
      {"..\\lq3.1", root_ + "/../lq3.1"},
      {".\\LQ3.1", root_ + "/lq3.1"},
  };
  for (const Case& c : cases) EXPECT_EQ(pc::mapDosPath(c.dosName), c.hostPath) << c.dosName;
}

TEST_F(DosPath, PrefersTheExactNameThenTheFirstInNameOrder) {
  writeFile("Words.TXT", "");
  writeFile("words.Txt", "");
  EXPECT_EQ(pc::mapDosPath("words.Txt"), root_ + "/words.Txt");
  EXPECT_EQ(pc::mapDosPath("WORDS.TXT"), root_ + "/Words.TXT");
}

TEST_F(DosPath, OpensAndReplacesFilesWhateverTheCase) {
  const int handle = pc::dosOpen("LQ3.1", pc::FileMode::read);
  ASSERT_GE(handle, 0);
  char text[8] = {};
  EXPECT_EQ(pc::dosRead(handle, text, 7), 7);
  EXPECT_STREQ(text, "library");

  // Writing high.lq3 rewrites the HIGH.LQ3 there, it does not make a second file.
  const int high = pc::dosCreate("save\\high.lq3");
  ASSERT_GE(high, 0);
  EXPECT_EQ(pc::dosWrite(high, "table", 5), 5);
  EXPECT_EQ(pc::dosClose(high), 0);
  EXPECT_EQ(readFile("Save/HIGH.LQ3"), "table");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("Save")), {}), 1);
}

TEST_F(DosPath, ACurrentDirectoryWithTrailingSlashes) {
  pc::setDosCurrentDirectory(root_ + "//");
  EXPECT_EQ(pc::dosCurrentDirectory(), root_);
  EXPECT_EQ(pc::mapDosPath("lq3.1"), root_ + "/lq3.1");
  pc::setDosCurrentDirectory("");
  EXPECT_EQ(pc::dosCurrentDirectory(), ".");
}

}  // namespace
