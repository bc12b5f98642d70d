/*
 * Copies a rectangle between pages, trimmed to the part that falls inside an area.
 */
#include "world/clipped_copy.h"

#include <algorithm>

#include "kits/graphics/graphics.h"

void copyClipped(int sx, int sy, int width, int height, int sourcePage, int x, int y, int targetPage,
                 const ScreenArea& area) {
  // With x 10 and the left edge at 16, six columns go, from source and target alike.
  const int cutLeft = std::max(area.x1 - x, 0), cutTop = std::max(area.y1 - y, 0);
  const int cutRight = std::max(x + width - 1 - area.x2, 0), cutBottom = std::max(y + height - 1 - area.y2, 0);
  if (cutLeft + cutRight >= width || cutTop + cutBottom >= height) return;
  gfx::copyRect(sx + cutLeft, sy + cutTop, sx + width - 1 - cutRight, sy + height - 1 - cutBottom, sourcePage,
                x + cutLeft, y + cutTop, targetPage);
}
