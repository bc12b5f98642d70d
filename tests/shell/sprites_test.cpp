#include <gtest/gtest.h>

#include "kits/graphics/graphics.h"
#include "program_fixture.h"
#include "records/resident.h"
#include "world/sprite_cut.h"

namespace {

// A 3x2 sprite whose top-left colour is its background.
gfx::KitBuffer smallSprite() {
  gfx::KitBuffer sprite;
  EXPECT_EQ(gfx::createBuffer(sprite, 3, 2), 0);
  sprite.pixels = {4, 9, 4, 0, 4, 12};
  return sprite;
}

TEST(MakeSpriteMask, TheTopLeftColourIsTheBackground) {
  resetSprites();
  gfx::KitBuffer sprite = smallSprite(), mask;
  makeSpriteMask(mask, sprite);
  ASSERT_EQ(mask.width, 3);
  ASSERT_EQ(mask.height, 2);
  // Drawn as mask AND, then sprite OR: background shows through, the rest is the sprite.
  EXPECT_EQ(sprite.pixels, (std::vector<uint8_t>{0, 9, 0, 0, 0, 12}));
  EXPECT_EQ(mask.pixels, (std::vector<uint8_t>{15, 0, 15, 0, 15, 0}));
}

TEST(MakeSpriteMask, AfterStartUpTheMaskBufferIsReused) {
  resetSprites();
  gfx::KitBuffer sprite = smallSprite(), mask;
  makeSpriteMask(mask, sprite);
  startUpDone = true;
  gfx::KitBuffer other = smallSprite();
  other.pixels = {9, 9, 4, 4, 4, 9};
  makeSpriteMask(mask, other);
  EXPECT_EQ(mask.pixels, (std::vector<uint8_t>{15, 15, 0, 0, 0, 15}));
  // A mask that was never made is left alone rather than written past its end.
  gfx::KitBuffer none, third = smallSprite();
  makeSpriteMask(none, third);
  EXPECT_TRUE(none.pixels.empty());
  resetSprites();
}

TEST_F(ProgramTest, StartUpCutsEverySpriteAndComposesTheSoundPanel) {
  writeEpisodeData(directory, "lq3");
  quitAt(60.0);  // ends the play that follows start-up
  ASSERT_EQ(run({}), 0);
  auto expectCut = [](const SpriteCut& s, int width, int height) {
    EXPECT_EQ(s.picture.width, width);
    EXPECT_EQ(s.picture.height, height);
    EXPECT_EQ(s.mask.width, width);
    EXPECT_EQ(s.mask.height, height);
  };
  expectCut(largeSprites[0], 48, 72);
  expectCut(largeSprites[8], 88, 64);
  expectCut(largeSprites[11], 72, 80);
  expectCut(tallSprites[4], 32, 80);
  expectCut(smallSprites[0], 16, 24);
  for (const SpriteCut& tile : tileSprites) expectCut(tile, 24, 24);
  // The hero sheets are plain fields with another colour at their top left:
  // a sprite cut at (0,0) has that corner for background, the others none.
  EXPECT_EQ(largeSprites[0].mask.pixels[0], 15);
  EXPECT_EQ(largeSprites[0].mask.pixels[1], 0);
  EXPECT_EQ(largeSprites[0].picture.pixels[1], 10);  // zibby1.lq
  EXPECT_EQ(largeSprites[9].picture.pixels[1], 12);  // zibby2.lq, loaded before member 9
  EXPECT_EQ(tileSprites[3].picture.pixels[0], 0);    // static.lq is the background colour throughout
  EXPECT_EQ(tileSprites[3].mask.pixels[0], 15);

  const gfx::KitBuffer& panel = residentBuffers.soundPanel;
  ASSERT_EQ(panel.width, 128);
  ASSERT_EQ(panel.height, 80);
  EXPECT_EQ(panel.pixels[0], 14);               // help.lq, from page 6's top strip
  EXPECT_EQ(panel.pixels[79 * 128 + 127], 14);  // and its bottom strip
  int dark = 0;                                 // the four lines of text, in colour 0
  for (int y = 14; y < 58; ++y)
    for (int x = 18; x < 18 + 8 * 12; ++x) dark += panel.pixels[y * 128 + x] == 0;
  EXPECT_GT(dark, 100);
  EXPECT_EQ(residentBuffers.statusLine.width, 320);
  EXPECT_EQ(residentBuffers.statusLine.pixels[5], kStaticColour);
}

}  // namespace
