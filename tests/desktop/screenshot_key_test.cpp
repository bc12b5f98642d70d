// The screenshot key of the built game in a real X window (a virtual X
// server): the two files it writes against photographs of the window taken
// just before and after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "support/built_game.h"
#include "support/png_image.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Every other pixel of every other row: the window at twice the size, back
// to the monitor's.
lqtest::RgbImage halved(const lqtest::RgbImage& image) {
  lqtest::RgbImage half;
  half.width = image.width / 2;
  half.height = image.height / 2;
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const uint8_t* pixel = &image.rgb[(static_cast<std::size_t>(2 * y) * image.width + 2 * x) * 3];
      half.rgb.insert(half.rgb.end(), pixel, pixel + 3);
    }
  }
  return half;
}

lqtest::RgbImage readOrFail(const fs::path& file) {
  lqtest::RgbImage image;
  std::string error;
  EXPECT_TRUE(lqtest::readPng(file, image, error)) << file << ": " << error;
  return image;
}

TEST(ScreenshotKey, F12SavesWhatTheWindowShowsInThePicturesFolder) {
  if (std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && command -v import "
                  ">/dev/null") != 0)
    GTEST_SKIP() << "xvfb-run, xdotool or ImageMagick's import is not installed";
  lqtest::TempFolder home;
  fs::create_directories(home.path() / ".config");
  fs::create_directories(home.path() / "Bilder");
  std::ofstream(home / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  // The title picture stands still for seconds: photographed on both sides
  // of the key, with the same picture in both the files must hold it.
  const std::string script =
      "PROGRAM --scale 2 --no-aspect >/dev/null 2>HOME/errors & pid=$!; "
      "w=$(xdotool search --sync --name Lexiquest | head -1); xdotool windowfocus --sync $w; sleep 5; "
      "import -window $w -depth 8 png:HOME/before.png; xdotool key F12; sleep 0.5; "
      "import -window $w -depth 8 png:HOME/after.png; kill -TERM $pid; wait $pid";
  std::string command = "HOME=" + home.path().string() +
                        " XDG_CONFIG_HOME= SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
                        "xvfb-run -a -s '-screen 0 1024x768x24' sh -c '" +
                        script + "'";
  command = std::regex_replace(command, std::regex("PROGRAM"), lqtest::builtProgram("lq3").string());
  command = std::regex_replace(command, std::regex("HOME/"), home.path().string() + "/");
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  std::vector<fs::path> saved;
  for (const auto& entry : fs::directory_iterator(home.path() / "Bilder")) saved.push_back(entry.path());
  std::sort(saved.begin(), saved.end(), [](const fs::path& a, const fs::path& b) {
    return a.string().size() < b.string().size();  // the monitor's picture first
  });
  ASSERT_EQ(saved.size(), 2u) << lqtest::readAll(home.path() / "errors");
  const std::regex name("lq3-\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d(-640x400)?\\.png");
  EXPECT_TRUE(std::regex_match(saved[0].filename().string(), name)) << saved[0];
  EXPECT_EQ(saved[1].filename().string(), saved[0].stem().string() + "-640x400.png");
  EXPECT_NE(lqtest::readAll(home.path() / "errors").find("Screenshot saved: " + saved[0].string()), std::string::npos);

  const lqtest::RgbImage before = readOrFail(home.path() / "before.png");
  const lqtest::RgbImage after = readOrFail(home.path() / "after.png");
  ASSERT_EQ(lqtest::pixelDifference(before, after), "") << "the picture changed around the key: no fair test";
  EXPECT_EQ(lqtest::pixelDifference(before, readOrFail(saved[1])), "");
  EXPECT_EQ(lqtest::pixelDifference(halved(before), readOrFail(saved[0])), "");
}

}  // namespace
