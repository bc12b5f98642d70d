// Slime pours play out one step a frame and award their points when done;
// the miss image; the floating score, which rises and vanishes once its cell
// leaves the view.
#include <algorithm>

#include "kits/graphics/graphics.h"
#include "levels/score.h"
#include "play/game_loop.h"
#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/miss_mark.h"
#include "records/render_state.h"
#include "render_fixture.h"

namespace {

constexpr int kPourHeights[] = {40, 40, 56, 72, 80, 88, 88};
constexpr int kPuddleColour = 8, kMissColour = 9;

// Images 0 to 6 become colours 1 to 7, clear of the puddle's 8 and the miss mark's 9, so one pixel
// tells which image was drawn.
int pourColour(int image) { return 1 + image; }

class SlimeTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    for (int i = 0; i < 7; ++i) solidSprite(tallSprites[i], 32, kPourHeights[i], pourColour(i));
    solidSprite(tallSprites[7], 32, 24, kPuddleColour);
    solidSprite(tallSprites[8], 40, 40, kMissColour);
    loadPlan({});
    heroVisible = 0;
    murkle().column = static_cast<int16_t>(scrollX + 10);
    murkle().row = static_cast<int16_t>(scrollY + 15);
    murkleCount = 1;
  }
  static Murkle& murkle() { return MurkleTable[0]; }
  int pourX() const { return 8 * (murkle().column - scrollX) + 16; }
  // The 55 puts the last row of an 88-row image on the top pixel row of the Murkle's cell: at row
  // 15 of the view, 65 + 87 = 152 = 8 * 15 + 32.
  int pourY() const { return 8 * (murkle().row - scrollY) - 55; }
  int colourAt(int x, int y) const { return pagePixel(drawnPage, x, y); }
  // Pixels of the rectangle drawn over the level, all in `colour`; -1 if another colour is among them.
  int drawnIn(int x1, int y1, int x2, int y2, int colour) const {
    int n = 0;
    for (int y = std::max(y1, 32); y <= std::min(y2, 183); ++y)  // the play window's part
      for (int x = std::max(x1, 16); x <= std::min(x2, 303); ++x) {
        // A drawn pixel that happens to match the level beneath it is not counted, so the result
        // can fall short of what was drawn.
        if (colourAt(x, y) == levelPixel(x, y)) continue;
        if (colourAt(x, y) != colour) return -1;
        ++n;
      }
    return n;
  }
};

// Each frame shows the image of the state it began with and then moves on by one, so the frame
// that starts at 23 ends at 24 and raises the score from 40 to 50.
TEST_F(SlimeTest, PourGrowsAStepAFrameThenAwardsTenPointsAndLeavesAPuddle) {
  murkle().state = 0;
  score = 40;
  for (int state = 0; state < 24; ++state) {
    SCOPED_TRACE("pour step " + std::to_string(state));
    frameWithHeroAt(144, 120);
    EXPECT_EQ(pouring, 1);
    const int image = pourFrames[state];
    // The bottom row of the image shows, and nothing below it.
    EXPECT_EQ(colourAt(pourX() + 1, pourY() + kPourHeights[image] - 1), pourColour(image));
    EXPECT_EQ(murkle().state, state + 1);
    EXPECT_EQ(score, state == 23 ? 50 : 40);
  }
  // The award came with its floating "10", five rows above the Murkle, already drawn once.
  EXPECT_STREQ(ScorePopup.text, "10");
  EXPECT_EQ(ScorePopup.column, murkle().column);
  EXPECT_EQ(ScorePopup.row, murkle().row - 5);
  EXPECT_EQ(ScorePopup.framesLeft, 19);
  EXPECT_EQ(ScorePopup.kind, 0);
  frameWithHeroAt(144, 120);
  EXPECT_EQ(pouring, 0);
  EXPECT_EQ(murkle().state, 24);
  // Row 87 is the puddle's last: its 24 rows start 64 below pourY().
  EXPECT_EQ(colourAt(pourX() + 1, pourY() + 87), kPuddleColour);
  EXPECT_EQ(colourAt(pourX() + 1, pourY() + 1), levelPixel(pourX() + 1, pourY() + 1)) << "no pour image any more";
}

TEST_F(SlimeTest, TheFloatingScoreIsDrawnInTheFrameNotOnTheStaticSheet) {
  murkle().state = 23;
  std::vector<uint8_t> sheet(pc::display().pages[5].begin(), pc::display().pages[5].end());
  frameWithHeroAt(144, 120);
  ASSERT_EQ(murkle().state, 24);
  int changed = 0;
  for (int y = 32; y < 184; ++y)
    for (int x = 16; x < 304; ++x) changed += pagePixel(5, x, y) != sheet[y * 320 + x];
  EXPECT_EQ(changed, 0);
  // The frames left when the text is drawn, here 20, are also its offset in pixels: ten rows below
  // the view's top gives 80 + 20 + 32 = 132.
  const int textX = 8 * (ScorePopup.column - scrollX) + 16, textY = 8 * (ScorePopup.row - scrollY) + 20 + 32;
  const int colour = drawnPage == 0 ? 13 : 14;
  // Counted directly, since drawnIn would return -1 on meeting the pour image's colour around the
  // text.
  int textPixels = 0;  // over the last pour image, which covers the place
  for (int y = textY; y < textY + 8; ++y)
    for (int x = textX; x < textX + 16; ++x) textPixels += colourAt(x, y) == colour;
  EXPECT_GT(textPixels, 0);
}

TEST_F(SlimeTest, WhileTheHeroIsCaughtPoursStopAndShowThePuddle) {
  // A state in mid-pour, so an unchanged 5 shows that the pour was held.
  murkle().state = 5;
  heroCaught = 1;
  frameWithHeroAt(144, 120);
  EXPECT_EQ(murkle().state, 5);
  EXPECT_EQ(pouring, 0);
  EXPECT_EQ(colourAt(pourX() + 1, pourY() + 64 + 23), kPuddleColour);
  EXPECT_EQ(colourAt(pourX() + 1, pourY() + 1), levelPixel(pourX() + 1, pourY() + 1));
}

TEST_F(SlimeTest, MissMarkShowsForItsFrames) {
  murkleCount = 0;
  MissMark = {static_cast<int16_t>(scrollX + 12), static_cast<int16_t>(scrollY + 14), 3};
  // This makes x 112 and y 81; the sample at y + 39 = 120 is the bottom row of the 40-row image.
  const int x = 8 * 12 + 16, y = 8 * (14 - 8) + 33;
  for (int frame = 1; frame <= 4; ++frame) {
    frameWithHeroAt(144, 120);
    // The mark was given three frames, so it must show in frames 1 to 3 and be gone in the fourth,
    // with its count resting at 0.
    EXPECT_EQ(colourAt(x + 1, y + 39) == kMissColour, frame <= 3) << frame;
  }
  EXPECT_EQ(MissMark.framesLeft, 0);
}

TEST_F(SlimeTest, FloatingScoreRisesAndVanishesOnceItsCellLeavesTheView) {
  murkleCount = 0;
  struct Case {
    const char* name;
    int column, row;  // relative to the view
    int kind;
    bool labelled;
  };
  const Case cases[] = {
      {"plain", 10, 8, 0, false},
      {"all books", 10, 8, 1, true},
      {"all words at once", 10, 8, 3, true},
      {"label too near the left", 2, 8, 3, false},
      {"label too near the right", 34, 8, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::snprintf(ScorePopup.text, sizeof ScorePopup.text, "500");
    ScorePopup.column = static_cast<int16_t>(scrollX + c.column);
    ScorePopup.row = static_cast<int16_t>(scrollY + c.row);
    ScorePopup.kind = static_cast<int16_t>(c.kind);
    ScorePopup.framesLeft = 20;
    for (int frame = 0; frame < 2; ++frame) {
      const int framesLeft = ScorePopup.framesLeft;
      frameWithHeroAt(144, 120);
      const int colour = drawnPage == 0 ? 13 : 14;
      const int x = 8 * c.column + 16, y = 8 * c.row + framesLeft + 32;
      EXPECT_GT(drawnIn(x, y, x + 23, y + 7, colour), 0);
      // With 20 frames left the text fills rows 116 to 123, and with 19 rows 115 to 122, so the
      // row just below must be bare again.
      EXPECT_EQ(drawnIn(x, y + 8, x + 23, y + 8, colour), 0) << "it rose";
      // A label would take the eight rows above the text and may reach 20 pixels past either side;
      // kind 0 has none, and columns 2 and 34 leave no room for it.
      EXPECT_EQ(drawnIn(x - 20, y - 8, x + 43, y - 1, colour) > 0, c.labelled);
      EXPECT_EQ(ScorePopup.framesLeft, framesLeft - 1);
    }
  }
  // Its cell scrolls out at the left: gone, and it does not come back.
  ScorePopup.column = scrollX;
  ScorePopup.framesLeft = 10;
  frameWithHeroAt(152, 120);
  // Zero rather than 9: leaving the view ends the popup at once, so scrolling back must find
  // nothing to draw.
  EXPECT_EQ(ScorePopup.framesLeft, 0);
  frameWithHeroAt(136, 120);
  EXPECT_EQ(ScorePopup.framesLeft, 0);
  EXPECT_EQ(frameMismatch(drawnPage), "");
}

}  // namespace
