// The view follows the hero, and the play window shows the level at the
// view, whether it is redrawn over a backdrop or shifted and patched from
// last frame's background.
#include <vector>

#include "kits/graphics/graphics.h"
#include "platform/inspect.h"
#include "play/game_loop.h"
#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/render_state.h"
#include "render_fixture.h"
#include "shell/entry.h"
#include "world/render_frame.h"

namespace {

struct ScrollCase {
  const char* name;
  int scrollX, scrollY;  // the view before the frame
  int heroX, heroY;
  int wantScrollX, wantScrollY, wantHeroX, wantHeroY;
  int levelWidth = 0;  // cells, when not the plan's
};

using ScrollTest = RenderTest;

// A scroll moves the hero back by the same 8 pixels, so his place in the level is kept: 152 at
// view 11 becomes 144. Sideways the view follows as soon as he leaves x 144; vertically it rests
// while y is between 108 and 132. At a level edge the view stays and he walks on across the
// window.
TEST_F(ScrollTest, ViewMovesOneCellTowardsTheHero) {
  // The plan's level is 80 x 50 cells: the view goes up to (44, 31).
  const ScrollCase cases[] = {
      {"centred", 10, 6, 144, 120, 10, 6, 144, 120},
      {"between the lines", 10, 6, 144, 108, 10, 6, 144, 108},
      {"lowest line", 10, 6, 144, 132, 10, 6, 144, 132},
      {"right", 10, 6, 152, 120, 11, 6, 144, 120},
      {"far right still one cell", 10, 6, 240, 120, 11, 6, 232, 120},
      {"left", 10, 6, 136, 120, 9, 6, 144, 120},
      {"up", 10, 6, 144, 100, 10, 5, 144, 108},
      {"down", 10, 6, 144, 140, 10, 7, 144, 132},
      {"diagonal", 10, 6, 152, 140, 11, 7, 144, 132},
      {"left edge", 0, 0, 40, 60, 0, 0, 40, 60},
      {"right edge", 44, 31, 280, 170, 44, 31, 280, 170},
      {"36-cell level", 0, 6, 280, 120, 0, 6, 280, 120, 36},
  };
  loadPlan({});
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The level is loaded once for all cases, so the width has to be set back to 80 after a case
    // that changes it. The window is 36 cells wide, so a 36-cell level cannot scroll sideways.
    levelWidth = static_cast<int16_t>(c.levelWidth ? c.levelWidth : 80);
    scrollX = static_cast<int16_t>(c.scrollX);
    scrollY = static_cast<int16_t>(c.scrollY);
    frameWithHeroAt(c.heroX, c.heroY);
    EXPECT_EQ(scrollX, c.wantScrollX);
    EXPECT_EQ(scrollY, c.wantScrollY);
    EXPECT_EQ(heroX, c.wantHeroX);
    EXPECT_EQ(heroY, c.wantHeroY);
  }
}

TEST_F(ScrollTest, EachFrameGoesIntoTheOtherPage) {
  inspectProgram();
  loadPlan({});
  for (int frame = 0; frame < 4; ++frame) {
    const int before = drawnPage;
    frameWithHeroAt(144, 120);
    // Only pages 0 and 1 take turns, so 1 - before names the other one.
    EXPECT_EQ(drawnPage, 1 - before);
    EXPECT_EQ(gfx::graphicsState().activePage, drawnPage);
    EXPECT_NE(pc::inspectJson().find("\"drawnPage\": " + std::to_string(drawnPage)), std::string::npos);
  }
}

struct Step {
  int heroX, heroY;
};
// Each position lies just past the resting zone on the named side, so a frame there scrolls one
// cell that way, unless the level ends.
constexpr Step kStill{144, 120}, kRight{152, 120}, kLeft{136, 120}, kUp{144, 100}, kDown{144, 140};
constexpr Step kDownRight{152, 140}, kDownLeft{136, 140}, kUpRight{152, 100}, kUpLeft{136, 100};

struct ViewCase {
  const char* name;
  int startX, startY;  // the view the level starts with
  std::vector<Step> steps;
};

// Views at both parities on both axes, and every direction of scroll from each.
const ViewCase kViewCases[] = {
    {"even view", 10, 6, {kStill}},
    {"odd scrollX: first tile column half hidden", 11, 6, {kStill}},
    {"odd scrollY: first tile row half hidden", 10, 7, {kStill}},
    {"right from even", 10, 6, {kRight}},
    {"right from odd", 11, 6, {kRight}},
    {"left from even", 10, 6, {kLeft}},
    {"left from odd", 11, 6, {kLeft}},
    {"down from even", 10, 6, {kDown}},
    {"down from odd", 10, 7, {kDown}},
    {"up from even", 10, 6, {kUp}},
    {"up from odd", 10, 7, {kUp}},
    {"down right", 10, 6, {kDownRight}},
    {"down left", 11, 7, {kDownLeft}},
    {"up right", 11, 6, {kUpRight}},
    {"up left", 10, 7, {kUpLeft}},
    {"a run each way",
     10,
     6,
     {kDownRight, kDownRight, kDownRight, kRight, kUp, kUpLeft, kUpLeft, kLeft, kDownLeft, kUpRight, kStill}},
};

// The parameter chooses the level's kind: true has a backdrop, false a plain background colour.
class ViewTest : public RenderTest, public ::testing::WithParamInterface<bool> {};

// The hero's start that gives the level this first view.
LevelPlan planAt(int scrollX, int scrollY, bool backdrop) {
  LevelPlan plan;
  // For view (10, 6) the hero starts at cell (28, 17); the test asserts that loading really gives
  // the view asked for.
  plan.heroColumn = scrollX + 18;
  plan.heroRow = scrollY + 11;
  plan.backdrop = backdrop;
  plan.background = 9;
  return plan;
}

TEST_P(ViewTest, WindowShowsTheLevelAtTheView) {
  for (const ViewCase& c : kViewCases) {
    SCOPED_TRACE(c.name);
    loadPlan(planAt(c.startX, c.startY, GetParam()));
    ASSERT_EQ(scrollX, c.startX);
    ASSERT_EQ(scrollY, c.startY);
    // The steps build on each other: each frame starts from the view and pages the last one left.
    // Checking after each frame names the first one that goes wrong.
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("frame " + std::to_string(i + 1));
      frameWithHeroAt(c.steps[i].heroX, c.steps[i].heroY);
      ASSERT_EQ(frameMismatch(drawnPage), "");
      // Without a backdrop the next frame is shifted from the stored background, so an error there
      // would spread even if this frame looks right. With a backdrop that page holds the picture
      // and has to stay unchanged.
      if (!GetParam()) {
        ASSERT_EQ(backgroundMismatch(), "");
      }
    }
  }
}

TEST_F(ScrollTest, BackdropStaysAsLoaded) {
  loadPlan(planAt(10, 6, true));
  frameWithHeroAt(kDownRight.heroX, kDownRight.heroY);
  for (int y = 16; y < 200; y += 3)  // the letter images lie above
    for (int x = 0; x < 320; x += 3) ASSERT_EQ(pagePixel(2, x, y), backdropPixel(x, y)) << x << "," << y;
}

TEST_F(ScrollTest, WithoutABackgroundColourWhatScrollsInIsBlack) {
  LevelPlan levelPlan = planAt(10, 6, false);
  levelPlan.background = 16;
  loadPlan(levelPlan);
  gfx::setActivePage(2);
  gfx::setFillStyle(gfx::kSolid, 5);  // what an earlier level left where this one has no tiles
  // Marks the places without a tile, value 255, across the starting view. At view (10, 6) a tile's
  // left edge is 16 + 16 * column - 80, which is 16 * column - 64, and its top is 16 * row - 16.
  for (int row = 3; row <= 12; ++row)
    for (int column = 5; column <= 23; ++column)
      if (planTile(column, row) == 255)
        gfx::drawRect(16 * column - 64, 16 * row - 16, 16 * column - 49, 16 * row - 1, 2);
  frameWithHeroAt(kDownRight.heroX, kDownRight.heroY);
  auto stale = [](int x, int y) {
    // Turns a window pixel back into a level pixel with the view after the scroll, so the old
    // colour is expected one cell further left and up than it was painted.
    const int levelX = 8 * scrollX + x - 16, levelY = 8 * scrollY + y - 32;
    // After one step down and right, the new cells are the window's last column, from x 296, and
    // last row, from y 176.
    const bool scrolledIn = x >= 296 || y >= 176;
    return planTile(levelX / 16, levelY / 16) == 255 && !scrolledIn ? 5 : -1;
  };
  // Changed only after the frame is drawn: the level ran with 16, no background colour, while the
  // comparison expects black in its empty places.
  plan.background = 0;
  EXPECT_EQ(frameMismatch(drawnPage, stale), "");
}

INSTANTIATE_TEST_SUITE_P(Background, ViewTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OverBackdrop" : "ShiftedAndPatched"; });

}  // namespace
