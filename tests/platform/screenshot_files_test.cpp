/*
 * Checks where screenshots go and how they are named, against real files in a throwaway home
 * folder. The fixture points HOME at that folder and clears the related XDG variables, so both
 * picturesFolder and the desktop's own tool see only what a test has set up. The saving tests then
 * call saveScreenshot and look at the names it reports, the files on disk and the error text.
 */
#include "platform/screenshot_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

class ScreenshotFiles : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder; what an
    // earlier process with the same id left is removed next.
    home_ = fs::temp_directory_path() / ("lq-screenshots-" + std::to_string(::getpid()));
    fs::remove_all(home_);
    fs::create_directories(home_ / ".config");
    // The old values must be saved before the changes below. An unset variable is kept as nullopt,
    // distinct from one set to an empty string, so that TearDown can unset it again.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    ::setenv("HOME", home_.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_PICTURES_DIR");
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    fs::remove_all(home_);
  }

  // What the desktop's own tool answers in the same environment.
  static std::string xdgUserDir() {
    // The child process inherits this one's environment, so it sees the variables the fixture and
    // the current case have set.
    FILE* pipe = ::popen("xdg-user-dir PICTURES 2>/dev/null", "r");
    if (!pipe) return "";
    char line[4096] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    ::pclose(pipe);
    std::string text = read ? line : "";
    // The tool's answer ends in a newline, which would spoil the comparison with a path.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  fs::path home_;
  // Name and former value of each changed variable; nullopt means it was not set.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(ScreenshotFiles, ThePicturesFolderIsTheOneTheDesktopNames) {
  if (std::system("command -v xdg-user-dir >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdg-user-dir is not installed";
  struct Case {
    const char* what;
    const char* dirsFile;     // user-dirs.dirs; nullptr: none
    const char* environment;  // XDG_PICTURES_DIR; nullptr: not set
    const char* expected;     // under the home folder
  };
  // HOMEDIR stands for the real path of the test's home folder, written out in full, while $HOME
  // stays in the file for its reader to expand. An empty expected value means the home folder
  // itself.
  const Case cases[] = {
      {"no user-dirs.dirs", nullptr, nullptr, ""},
      {"the usual line", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", nullptr, "/Pictures"},
      {"the last line counts",
       "# x\nXDG_PICTURES_DIR=\"$HOME/A\"\nXDG_MUSIC_DIR=\"$HOME/M\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr,
       "/Bilder"},
      {"an absolute path", "XDG_PICTURES_DIR=\"HOMEDIR/Abs\"\n", nullptr, "/Abs"},
      {"only the environment", "XDG_DESKTOP_DIR=\"$HOME/D\"\n", "HOMEDIR/FromEnv", "/FromEnv"},
      {"the file over the environment", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "HOMEDIR/FromEnv", "/Pictures"},
  };
  for (const Case& c : cases) {
    // The search starts over from the front after each replacement, so it ends only as long as the
    // home path does not itself contain HOMEDIR.
    const auto withHome = [&](std::string text) {
      for (std::size_t at = text.find("HOMEDIR"); at != std::string::npos; at = text.find("HOMEDIR"))
        text.replace(at, 7, home_.string());
      return text;
    };
    // Without this, the file of the previous case would still be there for a case that wants none.
    fs::remove(home_ / ".config/user-dirs.dirs");
    // The temporary stream is closed at the end of the statement, so the whole text is on disk
    // before it is read.
    if (c.dirsFile) std::ofstream(home_ / ".config/user-dirs.dirs") << withHome(c.dirsFile);
    if (c.environment) {
      ::setenv("XDG_PICTURES_DIR", withHome(c.environment).c_str(), 1);
    } else {
      ::unsetenv("XDG_PICTURES_DIR");
    }
    const std::string expected = home_.string() + c.expected;
    // The folder has to exist, since a named folder that is missing gives the home folder instead,
    // as the next test checks.
    fs::create_directories(expected);
    EXPECT_EQ(pc::picturesFolder(), expected) << c.what;
    EXPECT_EQ(xdgUserDir(), expected) << c.what << ": the desktop's tool disagrees";
  }
}

TEST_F(ScreenshotFiles, AFolderThatIsNotThereMeansTheHomeFolder) {
  std::ofstream(home_ / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Gone\"\n";
  EXPECT_EQ(pc::picturesFolder(), home_.string());
  ::setenv("XDG_CONFIG_HOME", (home_ / "elsewhere").c_str(), 1);  // no file there
  EXPECT_EQ(pc::picturesFolder(), home_.string());
}

TEST_F(ScreenshotFiles, ShotsInOneSecondGetNumbersAndOverwriteNothing) {
  // Three bytes a pixel: 2x1 takes 6 bytes, and the 4x2 window 24. The window's size is what
  // appears in its file's name.
  pc::RgbPicture picture{2, 1, {255, 0, 0, 0, 0, 255}};
  pc::RgbPicture window{4, 2, std::vector<uint8_t>(4 * 2 * 3, 7)};
  std::tm moment{};
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 give December 2026. With tm_isdst at
  // -1, mktime works out daylight saving itself, and the hour stays 9 in local time.
  moment.tm_year = 126, moment.tm_mon = 11, moment.tm_mday = 24, moment.tm_hour = 9, moment.tm_min = 5;
  moment.tm_sec = 7, moment.tm_isdst = -1;
  const std::time_t when = std::mktime(&moment);
  std::vector<std::string> written;
  std::string error;
  const std::string folder = home_.string();
  std::ofstream(folder + "/lq3-2026-12-24-09-05-07-2-4x2.png") << "someone else's";
  // Every call uses the same second. The first pair gets the plain name; the second would be -2,
  // but that window name is taken, so both files move on to -3, and the third pair gets -4. The
  // two files of a shot thus share one number.
  const std::vector<std::vector<std::string>> expected = {
      {"lq3-2026-12-24-09-05-07.png", "lq3-2026-12-24-09-05-07-4x2.png"},
      {"lq3-2026-12-24-09-05-07-3.png", "lq3-2026-12-24-09-05-07-3-4x2.png"},  // -2 is half taken
      {"lq3-2026-12-24-09-05-07-4.png", "lq3-2026-12-24-09-05-07-4-4x2.png"},
  };
  for (const auto& names : expected) {
    ASSERT_TRUE(pc::saveScreenshot(folder, "lq3", when, picture, window, written, error)) << error;
    // The same vector serves all three calls, so this also checks that each call reports just its
    // own two files.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], folder + "/" + names[0]);
    EXPECT_EQ(written[1], folder + "/" + names[1]);
    EXPECT_GT(fs::file_size(written[1]), 8u);
  }
  // The picture's -2 name was free, so it is the one that could have been created before the
  // window's name turned out to be taken.
  EXPECT_FALSE(fs::exists(folder + "/lq3-2026-12-24-09-05-07-2.png")) << "a half-taken name was left behind";
  std::ifstream kept(folder + "/lq3-2026-12-24-09-05-07-2-4x2.png");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "someone else's");
}

TEST_F(ScreenshotFiles, AFolderThatCannotBeWrittenIsSaid) {
  // A file where the folder should be: refused even for root.
  const std::string notAFolder = (home_ / "file").string();
  std::ofstream(notAFolder) << "x";
  pc::RgbPicture picture{1, 1, {1, 2, 3}};
  std::vector<std::string> written;
  std::string error;
  // A failed save must report no written files and name the folder in its error.
  EXPECT_FALSE(pc::saveScreenshot(notAFolder, "lq2", 0, picture, picture, written, error));
  EXPECT_TRUE(written.empty());
  EXPECT_NE(error.find(notAFolder), std::string::npos) << error;
}

}  // namespace
