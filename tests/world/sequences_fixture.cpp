/*
 * Gives each test a powered-on machine in graphics mode, queues keys for it and reads pixels
 * straight from the display pages. Screenshots go under the build directory, named after the
 * running test and the moment. A test that needs files of its own calls useTestDirectory, and the
 * path kept in directory then tells TearDown what to undo.
 */
#include "sequences_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "devices/keyboard.h"
#include "kits/graphics/graphics.h"
#include "platform/display.h"
#include "platform/dos.h"
#include "platform/headless/png_file.h"
#include "platform/wait.h"
#include "shell/entry.h"
#include "support/built_game.h"

void SequenceTest::SetUp() {
  powerOn(host);
  installKeyboard();
  gfx::setDisplayMode(true);
}

void SequenceTest::TearDown() {
  if (directory.empty()) return;
  // DOS is pointed elsewhere first, so that its current directory is not the one about to be
  // deleted.
  pc::setDosCurrentDirectory(".");
  std::filesystem::remove_all(directory);
}

void SequenceTest::type(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    ASSERT_TRUE(pc::pushKey(key, true)) << key;
    ASSERT_TRUE(pc::pushKey(key, false)) << key;
  }
}

void settle() {
  for (int i = 0; i < 64; ++i) pc::waitForInterrupt();
}

void keepScreen(const std::string& moment) {
  const std::filesystem::path folder = lqtest::buildDir() / "shots" / "world";
  std::filesystem::create_directories(folder);
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  pc::Screenshot shot;
  pc::captureScreen(shot);
  std::string error;
  EXPECT_TRUE(pc::writePng((folder / (test + "_" + moment + ".png")).string(), shot, error)) << error;
}

// Pages are stored row by row, one entry a pixel; the range is not checked, so x and y must lie on
// the page.
int SequenceTest::pixel(int page, int x, int y) const { return pc::display().pages[page][y * pc::kScreenWidth + x]; }

bool SequenceTest::anyPixel(int page, int x1, int y1, int x2, int y2, int colour) const {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (pixel(page, x, y) == colour) return true;
  return false;
}

std::string SequenceTest::useTestDirectory() {
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  directory =
      (std::filesystem::temp_directory_path() / ("lq_world_" + std::to_string(::getpid()) + "_" + test)).string();
  // An earlier run with the same process id and test name could have left files here.
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  pc::setDosCurrentDirectory(directory);
  return directory;
}
