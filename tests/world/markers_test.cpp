// The exit and the entry marker at their cells, cut at the window's edges,
// and the entry marker's sixty frames: steady, then blinking.
#include "play/game_loop.h"
#include "records/level_state.h"
#include "records/render_state.h"
#include "render_fixture.h"

namespace {

// The exit picture with its top-left corner at cell (column, row) of the view.
std::function<int(int, int)> exitOverlay(int column, int row) {
  return [column, row](int x, int y) {
    const int dx = x - (16 + 8 * (column - scrollX)), dy = y - (32 + 8 * (row - scrollY));
    return dx >= 0 && dx < 32 && dy >= 0 && dy < 40 ? exitPixel(dx, dy) : -1;
  };
}

using MarkerTest = RenderTest;

TEST_F(MarkerTest, ExitIsCutAtTheWindowEdges) {
  struct Case {
    const char* name;
    int column, row;  // relative to the view (10, 6)
    bool drawn;
  };
  const Case cases[] = {
      {"inside", 10, 4, true},
      {"cut at the left", -2, 4, true},
      {"cut at the top", 10, -3, true},
      {"cut at the right", 34, 4, true},
      {"cut at the bottom", 10, 17, true},
      {"cut at a corner", -3, -4, true},
      {"just out at the left", -4, 4, false},
      {"just out at the bottom", 10, 19, false},
  };
  loadPlan({});
  ASSERT_EQ(scrollX, 10);
  ASSERT_EQ(scrollY, 6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    exitColumn = static_cast<int16_t>(scrollX + c.column);
    exitRow = static_cast<int16_t>(scrollY + c.row);
    frameWithHeroAt(144, 120);
    EXPECT_EQ(frameMismatch(drawnPage, c.drawn ? exitOverlay(exitColumn, exitRow) : nullptr), "");
  }
}

TEST_F(MarkerTest, EntryMarkerSteadyFor49FramesThenBlinksFor11) {
  loadPlan({});
  ASSERT_EQ(entryColumn, plan.heroColumn - 1);
  entryTimer = 60;
  int steady = 0, blinking = 0;
  for (int frame = 1; frame <= 62; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    frameWithHeroAt(144, 120);
    const bool shown = frameMismatch(drawnPage, exitOverlay(entryColumn, entryRow)).empty();
    const bool absent = frameMismatch(drawnPage).empty();
    ASSERT_NE(shown, absent);
    if (frame <= 49) {
      EXPECT_TRUE(shown);
      steady += shown;
    } else if (frame <= 60) {
      EXPECT_EQ(shown, drawnPage == 1);
      blinking += shown;
    } else {
      EXPECT_FALSE(shown);
    }
  }
  EXPECT_EQ(steady, 49);
  EXPECT_EQ(blinking, 5);  // of frames 50-60, those drawn into page 1: 51, 53 ... 59
  EXPECT_EQ(entryTimer, 0);
}

}  // namespace
