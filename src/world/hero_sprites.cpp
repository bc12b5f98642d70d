/*
 * Works out where each picture of the hero lies and cuts it, with its mask, into a table shared by
 * both figures. cutHeroFrame takes the rectangle from heroFrameSource for the current heroFigure,
 * so the figure must be set before its frames are cut. Cutting again for another figure overwrites
 * the same entries.
 */
#include "world/hero_sprites.h"

#include <utility>

#include "platform/inspect.h"
#include "records/pages.h"
#include "world/sprite_cut.h"

int16_t heroFigure = 0;
std::array<SpriteCut, kHeroFrameCount> heroSprites;

namespace {

constexpr int kWidth = 24, kHeight = 32;

struct Corner {
  int page, x, y;
};

// Frames 1-13 stand in one row of the figure's half of the sheet, 14-23 in the next.
Corner cornerOf(int figure, int frame) {
  // A figure's half is two rows of 32 pixels: figure 1, frame 15 lies at x 24, y 64 + 32 = 96.
  const int top = figure == 0 ? 0 : 64;
  if (frame == 0) return {page::kStaticSheet, figure == 0 ? 232 : 256, 40};
  if (frame <= 13) return {page::kBackground, kWidth * (frame - 1), top};
  if (frame <= 23) return {page::kBackground, kWidth * (frame - 14), top + kHeight};
  if (frame == 24) return figure == 0 ? Corner{page::kBackground, 288, 32} : Corner{page::kBackground, 240, 96};
  return figure == 0 ? Corner{page::kBackground, 288, 96} : Corner{page::kBackground, 264, 96};
}

}  // namespace

SpriteCut heroFrameSource(int figure, int frame) {
  const Corner corner = cornerOf(figure, frame);
  SpriteCut cut;
  cut.page = static_cast<int16_t>(corner.page);
  cut.x1 = static_cast<int16_t>(corner.x);
  cut.y1 = static_cast<int16_t>(corner.y);
  // Corners are inclusive, so x 48 gives 48 to 71.
  cut.x2 = static_cast<int16_t>(corner.x + kWidth - 1);
  cut.y2 = static_cast<int16_t>(corner.y + kHeight - 1);
  cut.width = kWidth;
  cut.height = kHeight;
  return cut;
}

void cutHeroFrame(int frame) {
  if (frame < 0 || frame >= kHeroFrameCount) return;
  SpriteCut& sprite = heroSprites[frame];
  // A heroFigure other than 1 counts as figure 0.
  SpriteCut cut = heroFrameSource(heroFigure == 1 ? 1 : 0, frame);
  cut.picture = std::move(sprite.picture);  // the buffers made at start-up are kept
  cut.mask = std::move(sprite.mask);
  // The new cut must hold the buffers by now, as this replaces the whole entry.
  sprite = std::move(cut);
  cutSprite(sprite);
}

void resetHeroSprites() {
  heroFigure = 0;
  heroSprites = {};
}

void inspectHeroSprites() { pc::inspectNumber("heroFigure", &heroFigure); }
