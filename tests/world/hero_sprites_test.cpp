// The 26 hero pictures of each figure come from their own places on the
// character sheet (page 2) and the static sheet (page 5).
#include "world/hero_sprites.h"

#include "kits/graphics/graphics.h"
#include "render_fixture.h"

namespace {

// Never 0, so a 0 in a cut picture can only mean background. The page number is part of the sum,
// so a cut from the wrong sheet shows too.
int sheetColour(int page, int x, int y) { return 1 + (x + 2 * y + page) % 15; }

using HeroSpritesTest = RenderTest;

TEST_F(HeroSpritesTest, EachFrameIsCutFromItsPlace) {
  for (int page : {2, 5}) {
    gfx::setActivePage(page);
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) gfx::putPixel(x, y, sheetColour(page, x, y));
  }
  struct Corner {
    int page, x, y;
  };
  // Frames 1 to 13 fill one row of 24-pixel columns and 14 to 23 the next. For figure 1, frames 24
  // and 25 continue that second row at x 240 and 264; figure 0 has them at x 288.
  auto corner = [](int figure, int k) {
    if (k == 0) return Corner{5, figure ? 256 : 232, 40};
    if (k <= 13) return Corner{2, 24 * (k - 1), figure ? 64 : 0};
    if (k <= 23) return Corner{2, 24 * (k - 14), figure ? 96 : 32};
    if (k == 24) return figure ? Corner{2, 240, 96} : Corner{2, 288, 32};
    return figure ? Corner{2, 264, 96} : Corner{2, 288, 96};
  };
  for (int figure : {0, 1}) {
    heroFigure = static_cast<int16_t>(figure);
    for (int k = 0; k < kHeroFrameCount; ++k) {
      SCOPED_TRACE("figure " + std::to_string(figure) + " frame " + std::to_string(k));
      cutHeroFrame(k);
      const SpriteCut& sprite = heroSprites[k];
      ASSERT_EQ(sprite.picture.width, 24);
      ASSERT_EQ(sprite.picture.height, 32);
      const Corner c = corner(figure, k);
      // The top-left pixel sets the background colour, and equal pixels elsewhere in the picture
      // become transparent too: from corner (0, 0) on page 2, pixel (1, 7) also has colour 3.
      const int background = sheetColour(c.page, c.x, c.y);
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 24; ++x) {
          const int colour = sheetColour(c.page, c.x + x, c.y + y);
          ASSERT_EQ(sprite.picture.pixels[y * 24 + x], colour == background ? 0 : colour) << x << "," << y;
          ASSERT_EQ(sprite.mask.pixels[y * 24 + x] != 0, colour == background) << x << "," << y;
        }
    }
  }
}

}  // namespace
