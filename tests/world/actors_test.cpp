// What the frame draws over the background: letters, animated and front
// tiles, picture frames, the hero, Murkles and fallers as their states say,
// and the status-bar pictures that wiggle.
#include "kits/graphics/graphics.h"
#include "levels/match_state.h"
#include "play/game_loop.h"
#include "records/hero_state.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/render_state.h"
#include "render_fixture.h"
#include "world/hero_sprites.h"

namespace {

// Never 0, so a sprite cannot be mistaken for the dark shape. Images 0 and 15 share colour 1.
int murkleColour(int image) { return 1 + image % 15; }

struct Box {
  int x, y, width, height, colour;
};
// Builds the overlay that frameMismatch compares with: a colour where something is drawn, -1 where
// the level itself should show.
std::function<int(int, int)> boxes(std::vector<Box> list) {
  // The list is captured by value because the returned function outlives the parameter.
  return [list](int x, int y) {
    // Searched from the back, so the last box listed lies on top, as if painted last.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if (x >= it->x && x < it->x + it->width && y >= it->y && y < it->y + it->height) return it->colour;
    return -1;
  };
}

// The play window starts at pixel (16, 32) and a cell is 8 pixels, so with scrollX 10, column 20
// is at x 16 + 80 = 96.
int cellX(int column) { return 16 + 8 * (column - scrollX); }
int cellY(int row) { return 32 + 8 * (row - scrollY); }

class ActorTest : public RenderTest {
 protected:
  // Each sprite becomes one flat colour, so a pixel on the page tells which image was drawn there.
  // Hero frame 7, for instance, is colour 8.
  void SetUp() override {
    RenderTest::SetUp();
    for (int i = 0; i < 16; ++i) solidSprite(tileSprites[i], 24, 24, murkleColour(i));
    for (int i = 0; i < kHeroFrameCount; ++i) solidSprite(heroSprites[i], 24, 32, 1 + i % 15);
    solidSprite(smallSprites[0], 16, 24, 10);
    solidSprite(smallSprites[1], 16, 16, 11);
    solidSprite(smallSprites[2], 16, 16, 12);
    heroVisible = 0;  // out of the way but where he is the subject
  }
  // The next frame goes into `page`.
  void frameInto(int page) {
    // A frame flips drawnPage before drawing, so the other page is set here. The hero at (144,
    // 120) is centred and keeps the view from scrolling.
    drawnPage = static_cast<int16_t>(1 - page);
    frameWithHeroAt(144, 120);
  }
};

TEST_F(ActorTest, MurklesShowTheirState) {
  struct Case {
    const char* name;
    int state, walkStep, kind, page;
    int image;  // -1 none, -2 the dark shape
    int walkStepAfter, stateAfter;
  };
  // The image is 4 * kind plus the walk cycle's entry for the step before the frame: kind 2 at
  // step 5 gives 8 + 2. Walking advances the step and wraps after 11; a slimed Murkle advances its
  // state instead. A stunned one appears only on page 1, so it flickers as the pages alternate.
  const Case cases[] = {
      {"walking", -1, 5, 2, 0, 8 + 2, 6, -1},
      {"walking wraps its step", -1, 11, 1, 1, 4 + 1, 0, -1},
      {"slimed keeps its step", 5, 3, 1, 0, 4 + 1, 3, 6},
      {"stunned, page 1: dark shape", 40, 0, 3, 1, -2, 0, 40},
      {"stunned, page 0: nothing", 40, 0, 3, 0, -1, 0, 40},
      {"puddle: not drawn as a Murkle", 24, 0, 0, 0, -1, 0, 24},
  };
  loadPlan({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Murkle& murkle = MurkleTable[0];
    // Cleared first, so that no field carries over from the case before.
    murkle = {};
    murkle.column = static_cast<int16_t>(scrollX + 10);
    murkle.row = static_cast<int16_t>(scrollY + 9);
    murkle.state = static_cast<int16_t>(c.state);
    murkle.walkStep = static_cast<int16_t>(c.walkStep);
    murkle.kind = static_cast<int16_t>(c.kind);
    murkleCount = 1;
    frameInto(c.page);
    // The picture is 24 lines high and its lowest line falls on the top line of the Murkle's cell,
    // hence 23 up: nine rows below the view's top, y is 32 + 72 - 23 = 81.
    const int x = cellX(murkle.column), y = cellY(murkle.row) - 23;
    std::vector<Box> drawn;
    if (c.image != -1) drawn.push_back({x, y, 24, 24, c.image == -2 ? 0 : murkleColour(c.image)});
    EXPECT_EQ(frameMismatch(drawnPage, boxes(drawn)), "");
    EXPECT_EQ(murkle.walkStep, c.walkStepAfter);
    EXPECT_EQ(murkle.state, c.stateAfter);
  }
}

TEST_F(ActorTest, MurklesAreDrawnOnlyNearTheView) {
  struct Case {
    int column, row;  // relative to the view
    bool drawn;
  };
  // Each pair holds the last position drawn and the first one skipped. At column 35 the picture
  // would start at x 296 and still show 8 pixels in the window, yet it is left out, as it is at
  // column -2.
  const Case cases[] = {{-1, 9, true},  {-2, 9, false},  {34, 9, true},  {35, 9, false},
                        {10, -1, true}, {10, -2, false}, {10, 19, true}, {10, 20, false}};
  loadPlan({});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
    MurkleTable[0] = {};
    MurkleTable[0].column = static_cast<int16_t>(scrollX + c.column);
    MurkleTable[0].row = static_cast<int16_t>(scrollY + c.row);
    murkleCount = 1;
    frameInto(0);
    std::vector<Box> drawn;
    if (c.drawn) drawn.push_back({cellX(MurkleTable[0].column), cellY(MurkleTable[0].row) - 23, 24, 24, 1});
    EXPECT_EQ(frameMismatch(drawnPage, boxes(drawn)), "");
  }
}

TEST_F(ActorTest, HeroAndFallers) {
  loadPlan({});
  heroVisible = 1;
  heroFrame = 7;
  // The first field is the column, the fourth the row and the last the picture, 0 to 2 for
  // smallSprites. Unlike a Murkle, a faller is drawn downwards from its cell's top line.
  FallerTable[0] = {static_cast<int16_t>(scrollX + 5), 0, 40, static_cast<int16_t>(scrollY + 3), 0};
  FallerTable[1] = {static_cast<int16_t>(scrollX + 25), 0, 40, static_cast<int16_t>(scrollY + 12), 1};
  FallerTable[2] = {static_cast<int16_t>(scrollX + 30), 0, 40, static_cast<int16_t>(scrollY + 2), 2};
  FallerTable[3] = {scrollX, 0, 40, static_cast<int16_t>(scrollY + 5), 1};  // on the view's first column: hidden
  fallerCount = 4;
  frameInto(0);
  // heroY is the line below the hero's feet: his 32-line picture starts at 120 - 32 = 88.
  EXPECT_EQ(frameMismatch(drawnPage, boxes({{144, 88, 24, 32, 8},
                                            {cellX(scrollX + 5), cellY(scrollY + 3), 16, 24, 10},
                                            {cellX(scrollX + 25), cellY(scrollY + 12), 16, 16, 11},
                                            {cellX(scrollX + 30), cellY(scrollY + 2), 16, 16, 12}})),
            "");
  heroVisible = 0;
  fallerCount = 0;
  frameInto(1);
  EXPECT_EQ(frameMismatch(drawnPage), "");
}

TEST_F(ActorTest, LettersAnimatedAndFrontTiles) {
  LevelPlan levelPlan;
  for (int i = 0; i < 7; ++i) levelPlan.letters.push_back({6 + 2 * i, 6});  // tiles, in the view (5, 3)
  levelPlan.animated = {{14, 8}};
  levelPlan.front = {{15, 8}};
  loadPlan(levelPlan);
  // A Murkle half behind the front tile.
  MurkleTable[0] = {};
  // At view (10, 6) the Murkle covers x 168 to 191 and y 105 to 128. The animated tile starts at
  // (160, 112) and the front tile at (176, 112), so it overlaps both and the drawing order shows.
  MurkleTable[0].column = 29;
  MurkleTable[0].row = 18;
  murkleCount = 1;
  const int animatedValue = planTile(14, 8);
  // The sheet has 20 tiles a row; a value with remainder 17 or more would run into the next row at
  // phase 3.
  ASSERT_LT(animatedValue % 20, 17) << "its three frames lie to its right on the sheet";
  // Five frames take the phase through 1, 2, 3, 0 and 1, so the wrap is seen.
  for (int frame = 1; frame <= 5; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    frameWithHeroAt(144, 120);
    ASSERT_EQ(animPhase, frame % 4);
    const int tileX = 16 + 16 * 14 - 8 * scrollX, tileY = 32 + 16 * 8 - 8 * scrollY;
    // Latest drawn first: the front tile over the Murkle over the animated tile.
    auto overlay = [&](int x, int y) {
      // The front tile is part of the level, so -1 asks for the level's own pixel here and hides
      // the Murkle.
      if (x >= tileX + 16 && x < tileX + 32 && y >= tileY && y < tileY + 16) return -1;
      const int mx = cellX(29), my = cellY(18) - 23;
      // The walk step moves on after drawing, so frame 1 shows entry 0 of the cycle.
      if (x >= mx && x < mx + 24 && y >= my && y < my + 24) return murkleColour(walkCycle[(frame - 1) % 12]);
      if (x >= tileX && x < tileX + 16 && y >= tileY && y < tileY + 16)
        return sheetPixel(animatedValue + animPhase, x - tileX, y - tileY);
      for (int i = 0; i < 7; ++i) {
        const int lx = 16 + 16 * plan.letters[i].first - 8 * scrollX,
                  ly = 32 + 16 * plan.letters[i].second - 8 * scrollY;
        // Letter i's image lies on page 2 at x 16 * i, in the top 16 lines.
        if (x >= lx && x < lx + 16 && y >= ly && y < ly + 16) return pagePixel(2, 16 * i + x - lx, y - ly);
      }
      return -1;
    };
    ASSERT_EQ(frameMismatch(drawnPage, overlay), "");
  }
}

TEST_F(ActorTest, PictureFramesFollowTheWordInPlay) {
  LevelPlan levelPlan;
  for (int k = 0; k < 7; ++k) levelPlan.frames.push_back({9 + 5 * k, 10});  // the first one half under the border
  loadPlan(levelPlan);
  ASSERT_EQ(scrollX, 10);
  // Mixed values, so a picture drawn with another frame's wiggle phase shows up as a wrong colour.
  statusIconFrame = {0, 1, 0, 1, 1, 0, 1};
  const FrameCell frame2{static_cast<int16_t>(9 + 10), 10}, frame1{static_cast<int16_t>(9 + 5), 10};
  // Adding 7 marks a frame as revealed without changing its picture, which is taken modulo 7: with
  // shift 2, code 11 gives 13 % 7 = 6, the same as code 4.
  setCellCode(9 + 20, 10, 4 + 7);  // frame 4 revealed earlier
  struct Case {
    const char* name;
    int wordActive, activeWord, pictureShift;
    FrameCell revealed, last;
  };
  const Case cases[] = {
      {"question marks, but not at the frame touched last nor a revealed one", 0, 0, 0, {}, frame2},
      {"the word in its frame, pictures in the others", 1, 3, 2, frame1, frame1},
      {"another word and shift", 1, 6, 5, frame2, frame1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wordActive = static_cast<int16_t>(c.wordActive);
    activeWord = static_cast<int16_t>(c.activeWord);
    pictureShift = static_cast<int16_t>(c.pictureShift);
    revealedFrame = c.revealed;
    lastFrame = c.last;
    frameInto(0);
    auto overlay = [&](int x, int y) {
      // Frames are 40 pixels apart and the word box is 72 wide, so it reaches under the next
      // frame's picture. Testing the later frames first gives them the upper place.
      for (int k = 6; k >= 0; --k) {  // a later frame lies over an earlier one's word box
        const int sx = cellX(9 + 5 * k), sy = cellY(10), dx = x - sx, dy = y - sy;
        const FrameCell cell{static_cast<int16_t>(9 + 5 * k), 10};
        const int code = cellCode(cell.column, cell.row);
        if (c.wordActive && cell == c.revealed) {
          // The corner pixel carries the word's number, which tells one word's image from another.
          if (dx >= 0 && dx < 72 && dy >= 0 && dy < 18) return dx == 0 && dy == 0 ? c.activeWord : 15;
        } else if (dx >= 0 && dx < 24 && dy >= 0 && dy < 24) {
          if (c.wordActive) return pictureColour((code + c.pictureShift) % 7, statusIconFrame[k]);
          if (code < 7 && !(cell == c.last)) return kQuestionColour;
        }
      }
      return -1;
    };
    EXPECT_EQ(frameMismatch(drawnPage, overlay), "");
  }
}

TEST_F(ActorTest, MatchedPicturesWiggleInTheStatusBar) {
  loadPlan({});
  animateStatusIcons = 1;
  wordBarSlot[2] = 0;  // word 2's picture in the first slot
  const int before = pagePixel(5, 150, 10);
  // If the two colours were equal, the change checked below would prove nothing.
  ASSERT_NE(before, pictureColour(2, 1));
  for (int frame = 1; frame <= 2; ++frame) {  // its counter starts at 5
    frameWithHeroAt(144, 120);
    EXPECT_EQ(pagePixel(5, 150, 10), before);
  }
  // The third frame brings the counter from 5 to 8, where the picture changes; the next change
  // comes eight frames later.
  frameWithHeroAt(144, 120);
  EXPECT_EQ(statusIconFrame[2], 1);
  // The change goes to page 5, which holds the status bar, as well as to the page just drawn.
  EXPECT_EQ(pagePixel(5, 150, 10), pictureColour(2, 1));
  EXPECT_EQ(pagePixel(drawnPage, 150, 10), pictureColour(2, 1));
  for (int frame = 1; frame <= 8; ++frame) frameWithHeroAt(144, 120);
  EXPECT_EQ(pagePixel(5, 150, 10), pictureColour(2, 0));
  EXPECT_EQ(pagePixel(5, 150 + 23, 10), pagePixel(5, 150 + 23, 100 - 90)) << "unmatched slots stay";
}

}  // namespace
