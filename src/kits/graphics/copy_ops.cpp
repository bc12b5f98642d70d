#include "kits/graphics/graphics.h"

namespace gfx {

int clearPage(int colour, int page) {
  const Surface target = pageSurface(page);
  if (!target.valid()) return 1;
  fillRect(target, {0, 0, target.width - 1, target.height - 1}, colour & 0x0F);
  return 0;
}

void drawToBuffer(KitBuffer* buffer) { graphicsState().drawBuffer = buffer; }

int pageToBuffer(int x1, int y1, int x2, int y2, int page, KitBuffer& buffer, int bx, int by) {
  return blit(pageSurface(page), {x1, y1, x2, y2}, buffer.surface(), bx, by, BlitOp::copy);
}

int bufferToPage(const KitBuffer& buffer, int bx, int by, int x1, int y1, int x2, int y2, int page) {
  if (!reasonable(Rect{x1, y1, x2, y2}) || !reasonable(bx) || !reasonable(by)) return 1;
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

}  // namespace gfx
