// The level-complete sequence: the courier comes down beside the hero,
// carries each matched picture onto its sign, sparkles, and leaves; Esc or
// Q (and in the demo any key) empties the status bar and ends it.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "devices/speaker.h"
#include "kits/graphics/graphics.h"
#include "levels/touch_frames.h"
#include "platform/inspect.h"
#include "play/game_loop.h"
#include "play/hero_motion.h"
#include "records/action_flags.h"
#include "records/demo_mode.h"
#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/render_state.h"
#include "sequences_play_fixture.h"
#include "world/sequences.h"
#include "world/world.h"

namespace {

// Word k's picture lies in slot kSlotOf[k]; the courier takes slot 0 first.
const std::vector<int> kSlotOf = {3, 0, 6, 1, 5, 2, 4};

class CelebrateTest : public SequencePlayTest {
 protected:
  void SetUp() override {
    SequencePlayTest::SetUp();
    loadPlan({});
    levelWidth = 36;  // the view stays where it is: x and y are as placed
    levelHeight = 20;
    scrollX = scrollY = 0;
    matchAll(kSlotOf);
    celebrate = 1;
    animateStatusIcons = 1;
  }
  // A fresh start: nothing of the last case on screen.
  void placeHero(int x, int y) {
    heroX = static_cast<int16_t>(x);
    heroY = static_cast<int16_t>(y);
    gfx::clearPage(0, gfx::shownPage());
    seen.clear();
  }
  // Page 5's slots look as the seven empty-slot images below them.
  bool statusBarEmpty() const {
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 161; ++x)
        if (pagePixel(5, 144 + x, 5 + y) != pagePixel(5, 16 + x, 152 + y)) return false;
    return true;
  }
  // The courier's last arrival frame was 5, its last departure frame 2 at y 4.
  bool ranToTheEnd() const {
    const std::vector<Sighting> frames = courierFrames();
    return !frames.empty() && frames.back().figure == 2 && frames.back().y == 4;
  }
  std::vector<Sighting> courierFrames() const {
    std::vector<Sighting> all;
    for (const std::vector<Sighting>& frame : seen)
      for (const Sighting& s : frame)
        if (s.figure <= 10 && (all.empty() || all.back() != s)) all.push_back(s);
    return all;
  }
};

TEST_F(CelebrateTest, TheCourierComesDownBesideTheHeroWithinLimits) {
  const struct {
    const char* name;
    int heroX, heroY;
    int x, target;
  } cases[] = {
      {"right of x 66: on his left", 144, 132, 64, 68},
      {"at x 66: on his right", 66, 132, 74, 68},
      {"just right of 66: kept at 8", 72, 132, 8, 68},
      {"far right: kept at 152", 280, 132, 152, 68},
      {"high up: never above 66", 144, 100, 64, 66},
      {"low down: never below 134", 144, 183, 64, 119},
      {"lower still", 144, 220, 64, 134},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetActionFlags();
    placeHero(c.heroX, c.heroY);
    // Q once the sign is up: the arrival is all this case looks at.
    bool pressed = false;
    onSighting = [&pressed](const std::vector<Sighting>& now) {
      for (const Sighting& s : now)
        if (s.figure == 6 && !pressed) pressed = pc::pushKey("Q", true) && pc::pushKey("Q", false);
    };
    celebrateLevel();
    onSighting = nullptr;
    const std::vector<Sighting> frames = courierFrames();
    int y = 8;
    std::size_t i = 0;
    for (; i < frames.size() && frames[i].figure == 0; ++i, y += 8) {
      EXPECT_EQ(frames[i].x, c.x);
      EXPECT_EQ(frames[i].y, y);
    }
    EXPECT_GE(y, c.target - 32);
    ASSERT_LT(i, frames.size());
    EXPECT_EQ(frames[i].figure, 1);
    const auto sign = std::find_if(frames.begin(), frames.end(), [](const Sighting& s) { return s.figure == 6; });
    ASSERT_NE(sign, frames.end());
    EXPECT_EQ(sign->x, c.x);
    EXPECT_GT(sign->y, c.target) << "it lands on the first step past its target";
    EXPECT_LE(sign->y, c.target + 4);
    for (int frame = 2; frame <= 5; ++frame)
      EXPECT_TRUE(
          std::any_of(frames.begin(), sign, [&](const Sighting& s) { return s.figure == frame && s.y == sign->y; }))
          << "frame " << frame << " at the landing";
    EXPECT_TRUE(std::all_of(frames.begin(), frames.end(), [&](const Sighting& s) { return s.x == c.x; }));
    settle();
  }
}

TEST_F(CelebrateTest, EachPictureGoesOntoTheSignInSlotOrder) {
  placeHero(144, 132);
  std::vector<int> signPictures;  // word art colour on the sign, each change once
  onSighting = [this, &signPictures](const std::vector<Sighting>& now) {
    for (const Sighting& s : now) {
      if (s.figure < 6 || s.figure > 10) continue;
      std::map<int, int> count;
      for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x) ++count[shownPixel(s.x + 110 + x, s.y - 32 + y)];
      const int colour =
          std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
      if (colour != 15 && (signPictures.empty() || signPictures.back() != colour)) signPictures.push_back(colour);
    }
  };
  celebrateLevel();
  settle();  // the last frame is seen
  onSighting = nullptr;
  keepScreen("end");
  std::vector<int> expected;
  for (int slot = 0; slot < 7; ++slot) {
    const int word = static_cast<int>(std::find(kSlotOf.begin(), kSlotOf.end(), slot) - kSlotOf.begin());
    expected.push_back(pictureColour(word, 0));
  }
  EXPECT_EQ(signPictures, expected);
  EXPECT_TRUE(statusBarEmpty());
  EXPECT_TRUE(ranToTheEnd());
  EXPECT_EQ(effectStep(), -1) << "the sparkle sound ends with the last picture";
  EXPECT_EQ(celebrate, 0);
  EXPECT_EQ(animateStatusIcons, 0);
  EXPECT_EQ(heroFacing, 1);
  inspectRenderState();
  EXPECT_NE(pc::inspectJson().find("\"animateStatusIcons\": 0"), std::string::npos) << "in the headless dump";
}

TEST_F(CelebrateTest, EscOrQEmptiesTheStatusBarAndEndsIt) {
  const struct {
    const char* name;
    bool demo;
    std::string key;
    bool cutShort;
    bool barEmptied;  // by the end; the demo ends at once and leaves it
    bool quitLeft;
  } cases[] = {
      {"Esc", false, "Escape", true, true, false},
      {"Q, then seen by the game loop", false, "Q", true, true, true},
      {"any key in the demo", true, "A", true, false, false},
      {"a letter outside the demo", false, "A", false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetActionFlags();
    matchAll(kSlotOf);
    demoMode = c.demo ? 1 : 0;
    placeHero(144, 132);
    pressIn(0.5, c.key);  // while the courier comes down
    celebrateLevel();
    settle();
    demoMode = 0;
    keepScreen(c.key + (c.demo ? "_demo" : ""));
    EXPECT_EQ(!ranToTheEnd(), c.cutShort);
    EXPECT_EQ(statusBarEmpty(), c.barEmptied);
    EXPECT_EQ(celebrate, 0);
    EXPECT_EQ(ActionFlags.escape, 0) << "Esc was let go";
    EXPECT_EQ(ActionFlags.quit, c.quitLeft ? 1 : 0);
    settle();
  }
}

}  // namespace
