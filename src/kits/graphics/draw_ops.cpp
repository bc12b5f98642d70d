/*
 * Sets the colours and line width held in the shared graphics state, and draws points, lines and
 * rectangles with them. The shapes and single pixels ask drawTarget for their surface on each call
 * and refuse an invalid one before drawing. Lines are built from small filled squares, and
 * outlines from four such lines.
 */
#include <cstdlib>
#include <utility>

#include "kits/graphics/graphics.h"

namespace gfx {

void setColor(int colour) { graphicsState().colour = colour & 0x0F; }
void setBackColor(int colour) { graphicsState().backColour = colour & 0x0F; }

int setFillStyle(int style, int colour) {
  if (style != kSolid) return 1;
  graphicsState().fillColour = colour & 0x0F;
  return 0;
}

int setLineStyle(int style, int width) {
  if (style != kSolid || (width != 1 && width != 3)) return 1;
  graphicsState().lineWidth = width;
  return 0;
}

namespace {

// One point of a line: a single pixel, or a 3x3 block centred on it for
// the wide line.
void plot(const Surface& target, int x, int y) {
  const GraphicsState& state = graphicsState();
  // Integer halving gives 0 for width 1 and 1 for width 3, so the block has the line's width.
  const int half = state.lineWidth / 2;
  fillRect(target, {x - half, y - half, x + half, y + half}, state.colour);
}

// dy is kept negative so that error balances both axes. From (0,0) to (2,1), error starts at 1 and
// the points are (0,0), (1,1), (2,1).
void line(const Surface& target, int x1, int y1, int x2, int y2) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    plot(target, x1, y1);
    if (x1 == x2 && y1 == y2) return;
    // Taken once before either step, so both tests see the same error and a diagonal step moves x
    // and y together.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

}  // namespace

int drawLine(int x1, int y1, int x2, int y2) {
  const Surface target = drawTarget();
  if (!target.valid() || !reasonable({x1, y1, x2, y2})) return 1;
  line(target, x1, y1, x2, y2);
  return 0;
}

int drawRect(int x1, int y1, int x2, int y2, int mode) {
  const Surface target = drawTarget();
  if (!target.valid() || mode < kOutline || mode > kOutlineAndFill || !reasonable({x1, y1, x2, y2})) return 1;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  // The fill covers the border too, so the outline has to come after it.
  if (mode & kFill) fillRect(target, {x1, y1, x2, y2}, graphicsState().fillColour);
  if (mode & kOutline) {
    line(target, x1, y1, x2, y1);
    line(target, x2, y1, x2, y2);
    line(target, x2, y2, x1, y2);
    line(target, x1, y2, x1, y1);
  }
  return 0;
}

int drawSquare(int x, int y, int size, int mode) {
  // Corners are inclusive: size 16 at x 10 ends at 25.
  if (size < 1 || !reasonable(size)) return 1;
  return drawRect(x, y, x + size - 1, y + size - 1, mode);
}

int getPixel(int x, int y) {
  const Surface target = drawTarget();
  if (!target.valid() || x < 0 || y < 0 || x >= target.width || y >= target.height) return -1;
  return target.row(y)[x];
}

int putPixel(int x, int y, int colour) {
  const Surface target = drawTarget();
  if (!target.valid() || x < 0 || y < 0 || x >= target.width || y >= target.height) return 1;
  target.row(y)[x] = colour & 0x0F;
  return 0;
}

}  // namespace gfx
