/*
 * Clears display pages and copies or combines rectangles between pages and KitBuffers. The copy
 * functions turn their arguments into surfaces, a source rectangle with inclusive corners and a
 * BlitOp, and leave the work to blit; copySquares copies plain squares itself, row by row. An
 * operation number that blitOpFromInt refuses gives 1 before any pixel is touched.
 */
#include <cstring>

#include "kits/graphics/graphics.h"
#include "kits/graphics/surface.h"

namespace gfx {

int clearPage(int colour, int page) {
  const Surface target = pageSurface(page);
  if (!target.valid()) return 1;
  fillRect(target, {0, 0, target.width - 1, target.height - 1}, colour & 0x0F);
  return 0;
}

// Keeps the pointer, not a copy: the buffer must stay alive while it is set here.
void drawToBuffer(KitBuffer* buffer) { graphicsState().drawBuffer = buffer; }

int pageToBuffer(int x1, int y1, int x2, int y2, int page, KitBuffer& buffer, int bx, int by) {
  return blit(pageSurface(page), {x1, y1, x2, y2}, buffer.surface(), bx, by, BlitOp::copy);
}

int bufferToPage(const KitBuffer& buffer, int bx, int by, int x1, int y1, int x2, int y2, int page) {
  // Checked before the sums below, so that huge coordinates cannot overflow them.
  if (!reasonable(Rect{x1, y1, x2, y2}) || !reasonable(bx) || !reasonable(by)) return 1;
  // Same size as the target rectangle: bx 8 with x1 100 and x2 115 gives columns 8 to 23.
  const Rect from{bx, by, bx + (x2 - x1), by + (y2 - y1)};
  return blit(buffer.surface(), from, pageSurface(page), x1, y1, BlitOp::copy);
}

int bufferToBuffer(const KitBuffer& source, int x1, int y1, int x2, int y2, KitBuffer& target, int x, int y,
                   int operation) {
  BlitOp op;
  if (!blitOpFromInt(operation, op)) return 1;
  return blit(source.surface(), {x1, y1, x2, y2}, target.surface(), x, y, op);
}

int putImage(const KitBuffer& buffer, int operation, int x, int y, int page) {
  BlitOp op;
  if (!blitOpFromInt(operation, op)) return 1;
  return blit(buffer.surface(), {0, 0, buffer.width - 1, buffer.height - 1}, pageSurface(page), x, y, op);
}

int copyRect(int x1, int y1, int x2, int y2, int sourcePage, int x, int y, int targetPage) {
  return blit(pageSurface(sourcePage), {x1, y1, x2, y2}, pageSurface(targetPage), x, y, BlitOp::copy);
}

int copySquares(const SquareCopy* squares, int count, int sourcePage, int targetPage) {
  const Surface source = pageSurface(sourcePage), target = pageSurface(targetPage);
  if (!source.valid() || !target.valid()) return 1;
  // A failed square leaves its mark in result and does not stop the squares after it.
  int result = 0;
  for (int i = 0; i < count; ++i) {
    const SquareCopy& square = squares[i];
    const bool inside = square.sx >= 0 && square.sy >= 0 && square.sx + kSquareSize <= source.width &&
                        square.sy + kSquareSize <= source.height && square.x >= 0 && square.y >= 0 &&
                        square.x + kSquareSize <= target.width && square.y + kSquareSize <= target.height;
    // The memcpy below needs rows that lie inside both surfaces and do not overlap, which a page
    // copied onto itself could not promise.
    if (!inside || sourcePage == targetPage) {  // the edges and overlaps as copyRect has them
      result |= blit(source, {square.sx, square.sy, square.sx + kSquareSize - 1, square.sy + kSquareSize - 1}, target,
                     square.x, square.y, BlitOp::copy);
      continue;
    }
    if (!pixelsDrawn()) continue;
    const uint8_t* from = source.row(square.sy) + square.sx;
    uint8_t* to = target.row(square.y) + square.x;
    // Pixels take one byte each and rows lie width bytes apart, so adding width moves down one row
    // in the same column.
    for (int row = 0; row < kSquareSize; ++row, from += source.width, to += target.width)
      std::memcpy(to, from, kSquareSize);
  }
  return result;
}

}  // namespace gfx
