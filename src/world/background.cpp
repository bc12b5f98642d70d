/*
 * Builds the background in the back page from page::kBackground, whose meaning depends on
 * dropPicture. With a picture it holds that picture and is only read; without one it holds the
 * last frame's background, which is shifted, completed at the edges and stored again.
 */
#include "world/background.h"

#include "kits/graphics/graphics.h"
#include "records/level_state.h"
#include "records/pages.h"

namespace {

// A level without a background colour paints what scrolls in black.
int stripColour() { return backgroundColour < 16 ? backgroundColour : 0; }

// Uses the fill style in force, so the caller sets the colour first.
void fillStrip(int x1, int y1, int x2, int y2, int page) {
  gfx::setActivePage(page);
  gfx::drawRect(x1, y1, x2, y2, gfx::kFill);
}

void shiftBackground(const ViewTiles& view, ViewShift shift, int back) {
  gfx::copyRect(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom, page::kBackground, kWindowLeft + shift.dx,
                kWindowTop + shift.dy, back);
  gfx::setFillStyle(gfx::kSolid, stripColour());
  // The column first, then the row, so that a diagonal step's corner comes from the row.
  if (shift.dx < 0) {
    // Eight pixels wide, both ends counted, which is one tile column.
    fillStrip(kWindowRight - 7, kWindowTop, kWindowRight, kWindowBottom, back);
    drawTileColumn(view, view.leftColumn + 17 + view.halfColumn, back);
  } else if (shift.dx > 0) {
    fillStrip(kWindowLeft, kWindowTop, kWindowLeft + 7, kWindowBottom, back);
    drawTileColumn(view, view.leftColumn, back);
  }
  if (shift.dy < 0) {
    fillStrip(kWindowLeft, kWindowBottom - 7, kWindowRight, kWindowBottom, back);
    drawTileRow(view, view.topRow + 9, back);
  } else if (shift.dy > 0) {
    fillStrip(kWindowLeft, kWindowTop, kWindowRight, kWindowTop + 7, back);
    drawTileRow(view, view.topRow, back);
  }
  // Has to follow the strips and come before anything else is drawn into the page, or the next
  // shift would drag it along.
  gfx::copyRect(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom, back, kWindowLeft, kWindowTop, page::kBackground);
}

}  // namespace

void drawBackground(const ViewTiles& view, ViewShift shift, int back) {
  if (dropPicture != 0) {
    // The whole screen is copied and every tile redrawn, so the shift plays no part here.
    gfx::copyRect(0, 0, 319, 199, page::kBackground, 0, 0, back);
    drawAllTiles(view, back);
  } else {
    shiftBackground(view, shift, back);
  }
}
