#include "menus/hero_figure.h"

#include "kits/graphics/graphics.h"
#include "levels/picture_or_stop.h"
#include "menus/story.h"
#include "shell/resident.h"
#include "shell/sprites.h"
#include "world/hero_sprites.h"

void loadHeroFigure() {
  stopIfDamaged(gfx::showLibraryPicture(mainLibrary, "chars.lq", 0, 0, 2), "chars.lq");

  ResidentBuffers& b = residentBuffers;
  gfx::pageToBuffer(208, 72, 271, 135, 5, b.lifterDown, 0, 0);
  makeSpriteMask(b.lifterDownMask, b.lifterDown);
  storyStep();

  // The lifter going up holds the figure the player chose.
  const int left = heroFigure == 1 ? 72 : 0;
  gfx::pageToBuffer(left, 128, left + 71, 199, 2, b.lifterUp, 0, 0);
  makeSpriteMask(b.lifterUpMask, b.lifterUp);

  for (int frame = 0; frame < kHeroFrameCount; ++frame) {
    storyStep();
    cutHeroFrame(frame);
  }
}
