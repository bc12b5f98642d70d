/*
 * Cuts the lifter and hero sprites out of loaded picture pages into resident buffers, calling
 * storyStep between cuts so the story keeps moving during the work.
 */
#include "menus/hero_figure.h"

#include "kits/graphics/graphics.h"
#include "levels/picture_or_stop.h"
#include "menus/story.h"
#include "records/pages.h"
#include "records/resident.h"
#include "world/hero_sprites.h"
#include "world/sprite_cut.h"

void loadHeroFigure() {
  stopIfDamaged(gfx::showLibraryPicture(mainLibrary, "chars.lq", 0, 0, page::kBackground), "chars.lq");

  ResidentBuffers& b = residentBuffers;
  gfx::pageToBuffer(208, 72, 271, 135, page::kStaticSheet, b.lifterDown, 0, 0);
  makeSpriteMask(b.lifterDownMask, b.lifterDown);
  storyStep();

  // The lifter going up holds the figure the player chose.
  const int left = heroFigure == 1 ? 72 : 0;
  // Reads the sheet loaded above, so that page must stay intact until here; figure 1 uses columns
  // 72-143, any other 0-71.
  gfx::pageToBuffer(left, 128, left + 71, 199, page::kBackground, b.lifterUp, 0, 0);
  makeSpriteMask(b.lifterUpMask, b.lifterUp);

  for (int frame = 0; frame < kHeroFrameCount; ++frame) {
    storyStep();
    cutHeroFrame(frame);
  }
}
