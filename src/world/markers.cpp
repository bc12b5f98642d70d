#include "world/markers.h"

#include "records/level_state.h"
#include "records/pages.h"
#include "records/render_state.h"
#include "world/clipped_copy.h"
#include "world/hero_sprites.h"

namespace {

constexpr int kExitWidth = 32, kExitHeight = 40;
constexpr int kEntryBlinkFrames = 10;  // the marker blinks from here down to 0

// The exit picture (4 x 5 cells) with its top-left corner at the cell,
// whatever part of it is in view.
void drawExitPicture(const ViewTiles& view, int column, int row, int back) {
  if (column <= scrollX - 4 || column >= scrollX + kViewColumns) return;
  if (row <= scrollY - 5 || row >= scrollY + kViewRows) return;
  copyClipped(16, 33 + kExitHeight * heroFigure, kExitWidth, kExitHeight, page::kStaticSheet, 8 * column + view.cellX,
              8 * row + view.cellY, back, kPlayWindowArea);
}

}  // namespace

void drawExitAndEntry(const ViewTiles& view, int back) {
  drawExitPicture(view, exitColumn, exitRow, back);
  if (entryTimer <= 0) return;
  --entryTimer;
  if (entryTimer > kEntryBlinkFrames || back == 1) drawExitPicture(view, entryColumn, entryRow, back);
}
