/*
 * Draws the seven frames of the level according to whether a word is in play. Each anchor is
 * turned into a grid cell, whose code chooses the picture, and into a screen position by adding
 * the view's offset. The draw helpers drop what is out of view, and copyClipped trims the rest to
 * the screen.
 */
#include "world/picture_frames.h"

#include "levels/match_state.h"
#include "records/level_grids.h"
#include "records/level_tables.h"
#include "records/pages.h"
#include "records/render_state.h"
#include "world/clipped_copy.h"

namespace {

constexpr int kPictureSize = 24;
constexpr int kWordBoxWidth = 72, kWordBoxHeight = 18;
constexpr int kQuestionMarkX = 208, kQuestionMarkY = 40;

// A coarse test: for width 24 it passes sx -23 to 319 and sy 1 to 191.
bool onScreen(int sx, int sy, int width) { return sx > -width && sx < 320 && sy > 0 && sy < 192; }

void drawWordBox(int word, int sx, int sy, int back) {
  // The box is 72 wide but tested as 64. At sx -64 only screen columns 0 to 7 are lost, which the
  // left border covers anyway.
  if (!onScreen(sx, sy, 64)) return;
  // Boxes stand two to a row: word 5 is at x 168 + 72 = 240, y 2 * 18 = 36.
  copyClipped(168 + kWordBoxWidth * (word % 2), kWordBoxHeight * (word / 2), kWordBoxWidth, kWordBoxHeight,
              page::kWordArt, sx, sy, back, kScreenArea);
}

void drawPicture(int picture, int frame, int sx, int sy, int back) {
  if (!onScreen(sx, sy, kPictureSize)) return;
  copyClipped(kPictureSize * picture, kPictureSize * frame, kPictureSize, kPictureSize, page::kWordArt, sx, sy, back,
              kScreenArea);
}

void drawQuestionMark(int sx, int sy, int back) {
  if (!onScreen(sx, sy, kPictureSize)) return;
  copyClipped(kQuestionMarkX, kQuestionMarkY, kPictureSize, kPictureSize, page::kStaticSheet, sx, sy, back,
              kScreenArea);
}

}  // namespace

void drawPictureFrames(const ViewTiles& view, int back) {
  for (int i = 0; i < kFrameCount; ++i) {
    const FrameAnchor& anchor = FrameAnchors[i];
    const FrameCell cell{static_cast<int16_t>(anchor.x / 8), static_cast<int16_t>(anchor.y / 8)};
    // Skips anchors outside the grid before cellCode is asked.
    if (cell.column < 0 || cell.column >= kGridCellColumns || cell.row < 0 || cell.row >= kGridCellRows) continue;
    const int code = cellCode(cell.column, cell.row);
    const int sx = anchor.x + view.cellX, sy = anchor.y + view.cellY;
    if (wordActive) {
      // With code 5 and pictureShift 4 a frame shows picture 9 % 7 = 2, so a new shift changes all
      // the pictures together.
      if (cell == revealedFrame)
        drawWordBox(activeWord % 7, sx, sy, back);
      else  // the picture wiggles with the status-bar picture of the same index
        drawPicture((code + pictureShift) % 7, statusIconFrame[i] & 1, sx, sy, back);
    } else if (code < kFrameCodes && !(cell == lastFrame)) {
      drawQuestionMark(sx, sy, back);
    }
  }
}
