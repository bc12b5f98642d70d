// The episode's own first level drawn with its own pictures while Zibby
// walks right, kept as screenshots to look at.
#include <filesystem>

#include "kits/graphics/graphics.h"
#include "levels/level_loader.h"
#include "play/game_loop.h"
#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "render_fixture.h"
#include "sequences_fixture.h"
#include "support/built_game.h"
#include "world/hero_sprites.h"
#include "world/render_frame.h"
#include "world/sprite_cut.h"

namespace {

class ContentFrameTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    const std::filesystem::path data = lqtest::builtData("lq3");
    for (const char* name : {"lq3.1", "lq3.S0"})
      std::filesystem::copy_file(data / name, std::filesystem::path(directory) / name,
                                 std::filesystem::copy_options::overwrite_existing);
    gfx::closeLibrary(mainLibrary);
    ASSERT_EQ(gfx::openLibrary(gfx::kLibraryFileMode, "lq3.1", mainLibrary, nullptr, 0), 0);
    // The sprites as start-up and the figure choice cut them.
    ASSERT_EQ(gfx::showLibraryPicture(mainLibrary, "static.lq", 0, 0, 5), 0);
    ASSERT_EQ(gfx::showLibraryPicture(mainLibrary, "zibby2.lq", 0, 0, 2), 0);
    for (SpriteCut& sprite : tallSprites) cutSprite(sprite);
    for (SpriteCut& sprite : smallSprites) cutSprite(sprite);
    for (SpriteCut& sprite : tileSprites) cutSprite(sprite);
    ASSERT_EQ(gfx::showLibraryPicture(mainLibrary, "chars.lq", 0, 0, 2), 0);
    for (int k = 0; k < kHeroFrameCount; ++k) cutHeroFrame(k);
    gfx::DisplayPalette palette;
    ASSERT_EQ(gfx::readLibraryPalette(mainLibrary, "static.lq", palette), 0);
    gfx::setPalette(palette);
    levelIndex = 0;
    loadedLevel = -1;
    loadLevel();
  }
};

TEST_F(ContentFrameTest, FirstLevelWhileZibbyWalksRight) {
  heroFrame = 2;
  entryTimer = 60;
  const int startX = scrollX, startHeroX = heroX;
  ASSERT_LE(startHeroX, 144) << "he starts at the left of the view";
  for (int frame = 1; frame <= 24; ++frame) {
    heroX = static_cast<int16_t>(heroX + 8);  // a step right, as his movement makes it
    if (frame % 2) MurkleTable[0].state = 0;  // a pour now and then
    renderFrame();
    gfx::showPage(drawnPage);
    if (frame == 1 || frame == 12 || frame == 24) keepScreen("frame" + std::to_string(frame));
  }
  // He walks up to the centre line, then the view follows him a cell a frame.
  EXPECT_EQ(scrollX, startX + 24 - (144 - startHeroX) / 8);
  EXPECT_EQ(heroX, 144);
  // Zibby stands where he is drawn: his picture's opaque pixels are on the page.
  const SpriteCut& hero = heroSprites[2];
  int shown = 0, opaque = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 24; ++x)
      if (hero.mask.pixels[y * 24 + x] == 0) {
        ++opaque;
        shown += pagePixel(drawnPage, heroX + x, heroY - 32 + y) == hero.picture.pixels[y * 24 + x];
      }
  EXPECT_GT(opaque, 100);
  EXPECT_GT(shown, opaque / 2) << "where no front tile or pour covers him";
}

}  // namespace
