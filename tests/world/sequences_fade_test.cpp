// The palette fade: green, then red, then blue leave the registers one at a
// time; a key or Q stops it where it is and the picture gets its colours back.
#include <array>
#include <string>
#include <vector>

#include "kits/graphics/graphics.h"
#include "records/action_flags.h"
#include "records/resident.h"
#include "sequences_play_fixture.h"
#include "world/sequences.h"

namespace {

constexpr std::array<int, 17> kOrder = {0, 2, 4, 6, 8, 10, 12, 14, 16, 15, 13, 11, 9, 7, 5, 3, 1};
constexpr std::array<uint8_t, 3> kMasks = {0x2D, 0x09, 0x00};
constexpr int kPictureColour = 5;

class FadeTest : public SequencePlayTest {
 protected:
  void SetUp() override {
    SequencePlayTest::SetUp();
    gamePalette.fill(0);
    for (int i = 0; i < 17; ++i) gamePalette[i] = 0x3F;  // every step changes one register
    gfx::setPalette(gamePalette);
    gfx::clearPage(kPictureColour, 1);
    gfx::showPage(1);
    palettes.clear();
  }
};

TEST_F(FadeTest, RegistersFadeInTheirOrderThenTheLevelPaletteComesBack) {
  fadeToBlack();
  ASSERT_EQ(palettes.size(), 51u + 1u);
  std::array<uint8_t, 17> expected = levelPalette();
  for (int step = 0; step < 51; ++step) {
    expected[kOrder[step % 17]] &= kMasks[step / 17];
    EXPECT_EQ(palettes[step], expected) << "step " << step;
  }
  EXPECT_EQ(palettes.back(), levelPalette());
  EXPECT_TRUE(only(1, 0, 0, 319, 199, 0)) << "a complete fade clears the shown page";
}

TEST_F(FadeTest, AKeyOrQCutsItShortAndTheColoursStay) {
  const struct {
    const char* name;
    std::string key;
    bool quitLeft;
  } cases[] = {
      {"a letter", "A", false},
      {"Enter", "Return", false},
      {"Q, which the game loop then sees", "Q", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetActionFlags();
    ActionFlags.anyKey = 1;  // a key before the fade does not count
    gfx::setPalette(gamePalette);
    gfx::clearPage(kPictureColour, 1);
    palettes.clear();
    pressIn(0.2, c.key);
    fadeToBlack();
    keepScreen(c.key);
    EXPECT_GT(palettes.size(), 3u) << "the fade had begun";
    EXPECT_LT(palettes.size(), 51u) << "and stopped before black";
    EXPECT_EQ(palettes.back(), levelPalette());
    EXPECT_TRUE(only(1, 0, 0, 319, 199, kPictureColour)) << "the picture is still there";
    EXPECT_EQ(ActionFlags.quit, c.quitLeft ? 1 : 0);
    settle();
  }
}

}  // namespace
