// The main menu on the built data of both episodes, as scripts/menu_tour.txt
// goes through it: the cursor, every item's screen page by page, the
// difficulty, the joystick question, the demo cycle without recordings,
// play on Hard (its level started again with the secret word hidden), Esc back to the menu and a new player. The
// screenshots of every screen are compared with their references. A second
// run plays a recording from the menu.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "played_run.h"
#include "support/png_image.h"

namespace {

using e2e::Dump;
using e2e::PlayedRun;

struct Expected {
  const char* dump;
  const char* name;
  long value;
};

// The colours of the bottom line's middle, where the secret word is written.
std::set<std::array<uint8_t, 3>> bottomLineColours(const PlayedRun& run, const std::string& shot) {
  lqtest::RgbImage image;
  std::string error;
  EXPECT_TRUE(lqtest::readPng(run.shots / (shot + ".png"), image, error)) << error;
  std::set<std::array<uint8_t, 3>> colours;
  for (int y = 192; y < 200 && !image.rgb.empty(); ++y)
    for (int x = 24; x < 296; ++x) {
      const std::size_t at = 3 * static_cast<std::size_t>(y * image.width + x);
      colours.insert({image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]});
    }
  return colours;
}

class MenuTour : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Episodes, MenuTour, testing::Values("lq3", "lq2"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(MenuTour, EveryItemOpensItsScreenAndComesBack) {
  // Without the demo recordings: the demo cycle shows its pictures at once.
  const PlayedRun run = e2e::play(GetParam(), "menu_tour.txt", "menu_tour", {}, false, {}, R"(.*\.d[0-9]+)");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.both();
  const Expected expected[] = {
      {"menu", "menuCursor", 0},  // the start: item 0
      {"up", "menuCursor", 12},   // Up from "Play game" is "Quit"
      {"down", "menuCursor", 0},  // and Down goes round again
      {"after_instructions", "menuCursor", 1},
      {"difficulty_escape", "difficulty", 0},  // Esc after Down, Down, Down: Easy as it was
      {"keyboard_no", "keysRedefined", 0},
      {"joystick_no", "joystickOn", 0},
      {"joystick_yes", "joystickOn", 1},
      {"after_story", "storyState", 5},  // all five pictures seen
      {"demo_title", "demoMode", 0},     // no recordings: the title picture at once
      {"demo_story", "demoMode", 1},     // then the story, a picture every 10 seconds
      {"demo_story", "storyState", 1},
      {"after_demo", "demoMode", 0},
      {"after_demo", "menuCursor", 11},
      {"hard", "difficulty", 2},
      {"playing", "difficulty", 2},
      {"back_to_game", "menuCursor", 0},  // Esc in play: the menu on the item used last
      {"new_player", "levelStartRequest", 1},
      {"new_player", "loadedLevel", -1},
  };
  for (const Expected& e : expected) EXPECT_EQ(run.dump(e.dump).number(e.name), e.value) << e.dump << " " << e.name;
  EXPECT_EQ(run.dump("menu").text("menuPlayLabel"), "Play game          ");
  EXPECT_EQ(run.dump("back_to_game").text("menuPlayLabel"), "Back to game");
  EXPECT_EQ(run.dump("new_player").text("menuPlayLabel"), "Play game");
  // Hard brings every Murkle of the level at once.
  EXPECT_GT(run.dump("playing").number("murkleCount"), run.dump("menu").number("murkleCount"));
  // The level as loaded on Easy writes its secret word on the bottom line;
  // started again on Hard, the line is blank: fewer colours, none new.
  const auto easyLine = bottomLineColours(run, "playing"), hardLine = bottomLineColours(run, "hard_level");
  EXPECT_LT(hardLine.size(), easyLine.size());
  for (const auto& colour : hardLine) EXPECT_TRUE(easyLine.count(colour));
  EXPECT_EQ(run.dump("hard_level").number("difficulty"), 2);
  e2e::expectReferences(run);
}

// A recording played from the menu carries the demo label on the status
// line: white on cyan, where start-up wrote it on the menu's page before the
// menu picture came.
TEST_P(MenuTour, RunDemoShowsTheDemoLabelWhileARecordingPlays) {
  const PlayedRun run = e2e::play(GetParam(), "demo_label.txt", "demo_label");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.both();
  EXPECT_EQ(run.dump("playing").number("demoMode"), 1);
  const auto label = bottomLineColours(run, "playing");
  EXPECT_TRUE(label.count({255, 255, 255})) << "no white letters on the status line";
  EXPECT_TRUE(label.count({0, 170, 170})) << "no cyan under them";
  e2e::expectReferences(run);
}

}  // namespace
