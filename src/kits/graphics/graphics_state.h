#pragma once
// The kit's drawing state, global as the game expects: each routine sets
// what it needs and the rest carries over from the last one that set it.
#include <cstdint>

#include "kits/graphics/kit_buffer.h"
#include "kits/graphics/surface.h"

namespace gfx {

struct GraphicsState {
  int activePage = 0;
  uint8_t colour = 15;      // lines, outlines, text
  uint8_t backColour = 0;   // behind opaque text
  uint8_t fillColour = 15;  // filled rectangles
  int lineWidth = 1;        // 1 or 3
  bool transparentText = false;
  KitBuffer* drawBuffer = nullptr;  // when set, pixels, lines and text go here
  bool modeCheck = true;
  uint8_t* workBuffer = nullptr;  // decoding scratch lent by the game
  int workBufferSize = 0;
};

GraphicsState& graphicsState();
void resetGraphicsKit();  // the state the kit starts in

// True when the kit may touch the display: the mode check is off or the
// display is in its graphics mode.
bool displayUsable();
// Page n as a surface, or an empty one when n is not a page or the display
// may not be touched.
Surface pageSurface(int page);
// Where pixels, lines and text go: the drawToBuffer target or the active page.
Surface drawTarget();

}  // namespace gfx
