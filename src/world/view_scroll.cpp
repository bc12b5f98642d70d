#include "world/view_scroll.h"

#include "records/level_state.h"
#include "world/view_tiles.h"

namespace {

constexpr int kHeroCentreX = 144;
constexpr int kHeroHighest = 108, kHeroLowest = 132;

// One axis: the view's cell, the hero's pixel on it, and the bounds he may
// stand within before the view follows. Gives the picture's shift.
int followHero(int16_t& scroll, int16_t& hero, int low, int high, int lastScroll) {
  if (scroll > 0 && hero < low) {
    --scroll;
    hero = static_cast<int16_t>(hero + 8);
    return 8;
  }
  if (scroll < lastScroll && hero > high) {
    ++scroll;
    hero = static_cast<int16_t>(hero - 8);
    return -8;
  }
  return 0;
}

}  // namespace

ViewShift scrollView() {
  ViewShift shift;
  shift.dx = followHero(scrollX, heroX, kHeroCentreX, kHeroCentreX, levelWidth - kViewColumns);
  shift.dy = followHero(scrollY, heroY, kHeroHighest, kHeroLowest, levelHeight - kViewRows);
  return shift;
}
