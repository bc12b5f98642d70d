// What the data build made of content/ is what the game reads: every file
// of both episodes opens with the readers the game and the kits use.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>

#include "kits/sound/song_check.h"
#include "level_file.h"
#include "library_file.h"
#include "pcx_picture.h"
#include "text_source.h"

namespace {

// The parameter names an episode and serves both as its folder under LQ_DATA_DIR and as the stem
// of its files: for "lq3", path("lq3.1") ends in lq3/lq3.1.
class DataBuild : public testing::TestWithParam<const char*> {
 protected:
  std::string path(const std::string& name) const { return std::string(LQ_DATA_DIR) + "/" + GetParam() + "/" + name; }
  std::string prefix() const { return GetParam(); }
};

void expectPictures(const std::string& file) {
  const std::vector<std::uint8_t> library = tools::readBinaryFile(file);
  for (const tools::LibraryEntryInfo& entry : tools::readLibraryDirectory(library, file)) {
    // The slice relies on readLibraryDirectory having refused a member that runs past the end of
    // the library.
    std::vector<std::uint8_t> bytes(library.begin() + entry.offset, library.begin() + entry.offset + entry.length);
    EXPECT_NO_THROW(tools::decodePicturePcx(bytes, file + ": " + entry.name));
  }
}

TEST_P(DataBuild, EveryWordHasItsPictureInTheWordLibrary) {
  const std::string words = tools::readWholeFile(path(prefix() + ".3"));
  // Must stop the test here, as back() may not be called on an empty string.
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(words.back(), '\n');
  std::set<std::string> members;
  for (const auto& entry : tools::readLibraryDirectory(tools::readBinaryFile(path(prefix() + ".2")), "library"))
    members.insert(entry.name);
  std::istringstream list(words);
  int count = 0;
  std::string suffix = prefix();
  // Library member names are in upper case, so both parts are raised before the lookup: the word
  // cat of lq3 is sought as CAT.LQ3. The cast to unsigned char is needed because toupper is
  // undefined for negative values.
  for (char& c : suffix) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::string word; list >> word; ++count) {
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(members.count(word + "." + suffix)) << word;
  }
  EXPECT_GE(count, 16);
  expectPictures(path(prefix() + ".2"));
}

TEST_P(DataBuild, LevelsSongsAndPicturesOpen) {
  int levels = 0, songs = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::string(LQ_DATA_DIR) + "/" + GetParam())) {
    const std::string name = file.path().filename().string();
    const std::vector<std::uint8_t> bytes = tools::readBinaryFile(file.path().string());
    // rfind at position 0 tests how the name begins, so lq3.S0 and its fellows count as levels.
    if (name.rfind(prefix() + ".S", 0) == 0) {
      EXPECT_NO_THROW(tools::decodeLevelFile(bytes, name));
      ++levels;
    } else if (name == prefix() + ".4" || name == prefix() + ".5" || name == prefix() + ".6") {
      sound::SongLayout layout;
      EXPECT_TRUE(sound::checkSong(bytes.data(), bytes.size(), layout)) << name;
      ++songs;
    } else if (name == prefix() + ".1") {
      expectPictures(file.path().string());
    } else if (name == prefix() + ".7") {
      EXPECT_NO_THROW(tools::decodePicturePcx(bytes, name));
    }
  }
  // Without these two minimums a folder with no levels or songs would pass.
  EXPECT_GE(levels, 1);
  EXPECT_GE(songs, 1);
}

INSTANTIATE_TEST_SUITE_P(Episodes, DataBuild, testing::Values("lq3", "lq2"));

}  // namespace
