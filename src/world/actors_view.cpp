/*
 * Draws the moving things of a frame into the back page, turning level cells into pixels with the
 * view's offsets. Things outside the view or with a state that has no image are passed over. Only
 * drawMurkles changes what it draws from: it moves the walk on.
 */
#include "world/actors_view.h"

#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/render_state.h"
#include "world/hero_sprites.h"
#include "world/sprite_put.h"

namespace {

constexpr int kWalking = -1, kPuddle = 24;
constexpr int kMurkleHeight = 23;  // the image stands on the row below the body, less one pixel

// Guards the table lookups below; `size` itself is already out.
bool inRange(int value, int size) { return value >= 0 && value < size; }

}  // namespace

void drawHero(int back) {
  if (!heroVisible || !inRange(heroFrame, kHeroFrameCount)) return;
  putSprite(heroSprites[heroFrame], heroX, heroY - 32, back);
}

// States are ordered around kPuddle: lower ones show the full image, kPuddle shows nothing, higher
// ones the shadow.
void drawMurkles(const ViewTiles& view, int back) {
  for (int i = 0; i < murkleCount && i < kMaxMurkles; ++i) {
    Murkle& murkle = MurkleTable[i];
    if (murkle.state == kPuddle) continue;
    // One column beyond the left edge still counts: with scrollX 10, columns 9 to 44 are drawn.
    if (murkle.column <= scrollX - 2 || murkle.column >= scrollX + 35) continue;
    if (murkle.row <= scrollY - 2 || murkle.row > scrollY + kViewRows) continue;
    if (!inRange(murkle.kind, 4) || !inRange(murkle.walkStep, static_cast<int>(walkCycle.size()))) continue;
    // Four images per kind: kind 2 with cycle value 1 is tile sprite 9.
    const SpriteCut& image = tileSprites[4 * murkle.kind + walkCycle[murkle.walkStep]];
    const int x = 8 * murkle.column + view.cellX, y = 8 * murkle.row + view.cellY - kMurkleHeight;
    if (murkle.state < kPuddle) {
      putSprite(image, x, y, back);
      // Reached only for a Murkle that is drawn, so one out of view keeps its step.
      if (murkle.state == kWalking) murkle.walkStep = static_cast<int16_t>((murkle.walkStep + 1) % walkCycle.size());
    } else if (back == 1) {  // stunned: a dark shape every other frame
      putSpriteShadow(image, x, y, back);
    }
  }
}

void drawFallers(const ViewTiles& view, int back) {
  for (int i = 0; i < fallerCount && i < kMaxFallers; ++i) {
    const Faller& faller = FallerTable[i];
    // The edge column itself is left out: with scrollX 10 the first one drawn is 11.
    if (faller.column <= scrollX || faller.column >= scrollX + kViewColumns) continue;
    if (faller.row <= scrollY || faller.row >= scrollY + kViewRows) continue;
    if (!inRange(faller.state, static_cast<int>(smallSprites.size()))) continue;
    putSprite(smallSprites[faller.state], 8 * faller.column + view.cellX, 8 * faller.row + view.cellY, back);
  }
}

void drawFrontTiles(const ViewTiles& view, int back) {
  for (int i = 0; i < frontCount && i < kMaxFrontTiles; ++i)
    drawTile(view, FrontTiles[i].column, FrontTiles[i].row, back);
}
