// The hero caught: the lifter comes down beside him and carries him up, the
// palette fades, and he flies back to his start over a black play window.
#include <vector>

#include "kits/graphics/graphics.h"
#include "play/game_loop.h"
#include "play/hero_motion.h"
#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "sequences_play_fixture.h"
#include "world/render_frame.h"
#include "world/sequences.h"

namespace {

struct Scene {
  int scrollX, scrollY, heroX, heroY;
};

class CaughtTest : public SequencePlayTest {
 protected:
  void SetUp() override {
    SequencePlayTest::SetUp();
    loadPlan({});  // 80 x 50 cells
  }
  void place(const Scene& scene) {
    scrollX = static_cast<int16_t>(scene.scrollX);
    scrollY = static_cast<int16_t>(scene.scrollY);
    heroX = static_cast<int16_t>(scene.heroX);
    heroY = static_cast<int16_t>(scene.heroY);
    renderFrame();
    gfx::showPage(drawnPage);
    // Cleared after the scene is shown, so that the recordings hold what the sequence shows and
    // not its setting up.
    seen.clear();
    moments.clear();
  }
  // The moments after the lift, when the hero is visible again.
  std::vector<Moment> walk() const {
    // Skips the moments before the lift, then the stretch where he is hidden. The result is empty
    // if he never comes back into view.
    std::size_t i = 0;
    while (i < moments.size() && moments[i].heroVisible) ++i;
    while (i < moments.size() && !moments[i].heroVisible) ++i;
    return {moments.begin() + static_cast<long>(i), moments.end()};
  }
};

// The lifter's x is 48 to the left of the hero but not below 0: 144 gives 96, and 40 gives 0.
TEST_F(CaughtTest, TheLifterComesDownBesideTheHeroAndCarriesHimUp) {
  const struct {
    const char* name;
    Scene scene;
    int lifterX;
    bool viewFollows;
  } cases[] = {
      {"in the middle of the level", {10, 6, 144, 132}, 96, true},
      {"near the left edge", {0, 6, 40, 132}, 0, true},
      {"48 pixels from the edge", {0, 6, 48, 124}, 0, true},
      {"at the top of the level the view stays", {10, 0, 144, 132}, 96, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    place(c.scene);
    liftHero();
    settle();  // the last frame is seen
    const std::vector<Sighting> down = sightingsOf(kLifterDown), up = sightingsOf(kLifterUp);
    ASSERT_FALSE(down.empty());
    ASSERT_FALSE(up.empty());
    // y runs one step ahead of the last sighting. If the way down ended at 56, y would be 64,
    // where the way up has to begin; that way ends at 4, which leaves y at 0.
    int y = 8;
    for (const Sighting& s : down) {
      EXPECT_EQ(s.x, c.lifterX);
      EXPECT_EQ(s.y, y);
      y += 8;
    }
    EXPECT_GE(y, c.scene.heroY - 72) << "it comes down to the hero";
    for (const Sighting& s : up) {
      EXPECT_EQ(s.x, c.lifterX);
      EXPECT_EQ(s.y, y);
      y -= 4;
    }
    EXPECT_EQ(y, 0) << "it goes up to the top of the screen";
    // Starts at the scene's own scroll, so it drops below that only if the view moved up.
    int lowestView = c.scene.scrollY;
    bool hidden = false;
    for (const Moment& m : moments) {
      lowestView = std::min<int>(lowestView, m.scrollY);
      hidden = hidden || !m.heroVisible;
    }
    EXPECT_TRUE(hidden) << "the hero is in the lifter's grip";
    EXPECT_EQ(lowestView < c.scene.scrollY, c.viewFollows);
    EXPECT_EQ(heroVisible, 1);
    EXPECT_EQ(heroFrame, 0);
  }
}

TEST_F(CaughtTest, TheHeroWalksBackWithoutTurning) {
  const struct {
    const char* name;
    Scene scene;
    int startX, startY;
    int dx;
    const std::array<int16_t, 8>& frames;
  } cases[] = {
      {"back to the left", {0, 0, 200, 132}, 64, 76, -8, walkLeftFrames},
      {"back to the right", {0, 0, 40, 132}, 144, 60, 8, walkRightFrames},
      {"a height out of step goes on until x arrives", {0, 0, 200, 132}, 64, 102, -8, walkLeftFrames},
      {"an x out of step stops where it would pass", {0, 0, 203, 132}, 64, 68, -8, walkLeftFrames},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startHeroX = static_cast<int16_t>(c.startX);
    startHeroY = static_cast<int16_t>(c.startY);
    place(c.scene);
    playCaught();
    // Steps shown for no time at all may be missed; the others tell where he is.
    const std::vector<Moment> steps = walk();
    ASSERT_GT(steps.size(), 2u);
    const int x0 = steps.front().heroX, y0 = steps.front().heroY;
    const int dy = y0 > c.startY ? -8 : 8;
    // The expected height moves by 8 a step until it equals startY exactly, then stays. A height
    // that is no multiple of 8 away never equals it and runs on past, as in the third case.
    std::vector<int> heightAt = {y0};  // by step
    for (const Moment& m : steps) {
      ASSERT_EQ((m.heroX - x0) % c.dx, 0);
      // The step is taken from x and not from the count of moments, since some may be missed: with
      // dx -8, going from 200 to 176 is step 3.
      const int step = (m.heroX - x0) / c.dx;
      ASSERT_GE(step, 0) << "he never turns";
      while (static_cast<int>(heightAt.size()) <= step)
        heightAt.push_back(heightAt.back() == c.startY ? c.startY : heightAt.back() + dy);
      EXPECT_EQ(m.heroY, heightAt[step]) << "step " << step;
      // The first six frames repeat, so steps 1 and 7 both show entry 0. At step 0 he has not
      // moved yet, and his frame is not checked.
      if (step > 0) {
        EXPECT_EQ(m.heroFrame, c.frames[(step - 1) % 6]) << "step " << step;
      }
    }
    // He stops at the start's x or less than one step past it: from 203 towards 64 that is 59,
    // after 18 steps.
    EXPECT_LT(std::abs(heroX - c.startX), 8);
    EXPECT_EQ(c.dx < 0 ? heroX <= c.startX : heroX >= c.startX, true);
    EXPECT_EQ(heroVisible, 1);
    EXPECT_EQ(palettes.back(), levelPalette());
    keepScreen("end");
    // Both pages must be black in the play window, not just the one on screen.
    for (int page = 0; page < 2; ++page) EXPECT_TRUE(only(page, 16, 32, 303, 183, 0)) << "page " << page;
  }
}

}  // namespace
