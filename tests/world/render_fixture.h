#pragma once
// Frames drawn from levels compiled from level sources, over a tile sheet
// and a backdrop whose every pixel tells where it came from, so that a frame
// can be checked pixel by pixel against the level itself.
#include <functional>
#include <string>
#include <vector>

#include "level_fixture.h"
#include "records/hero_state.h"
#include "records/sprites.h"

// A level of `width` x `height` tiles: tile (c, r) is value (3c + 5r) mod 37,
// or no tile where (c + 2r) mod 11 is 0. Markers may be set after.
struct LevelPlan {
  int width = 40, height = 25;
  bool backdrop = false;
  int background = 0;  // 16: none
  int heroColumn = 28, heroRow = 17;
  int exitColumn = 70, exitRow = 40;
  std::vector<std::pair<int, int>> frames;   // cells; seven, or the default far away
  std::vector<std::pair<int, int>> letters;  // tiles; seven, or the default far away
  std::vector<std::pair<int, int>> animated, front;
};

// The tile value at (c, r), 255 for none.
int planTile(int column, int row);
// A sheet square's colour at (x, y) within it.
int sheetPixel(int value, int x, int y);
int backdropPixel(int x, int y);
// The exit picture's colour at (x, y) within it: one colour per cell.
int exitPixel(int x, int y);
constexpr int kQuestionColour = 13;
// Word art: picture p, frame f in one colour each; word boxes in 15, their
// top-left pixel the word's index.
inline int pictureColour(int picture, int frame) { return 1 + picture + 7 * frame; }

std::string levelSource(const LevelPlan& plan);

// A sprite that covers its whole rectangle in one colour.
void solidSprite(SpriteCut& sprite, int width, int height, int colour);

class RenderTest : public LevelTest {
 protected:
  void SetUp() override;

  // Compiles, writes and loads the level; the view starts at the hero.
  void loadPlan(const LevelPlan& plan);
  // A frame with the hero placed at (x, y) first.
  void frameWithHeroAt(int x, int y);

  // What the play window should show at screen (x, y) from the level alone.
  int levelPixel(int x, int y) const;
  // "" when every pixel of the page's play window is the level's or, where
  // `overlay` gives a colour (not -1), that colour; and the rest of the
  // screen is the static sheet's. Else the first wrong pixel.
  std::string frameMismatch(int page, const std::function<int(int, int)>& overlay = {}) const;
  // The same for page 2's play window alone (without a backdrop).
  std::string backgroundMismatch() const;

  LevelPlan plan;
};
