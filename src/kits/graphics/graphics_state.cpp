/*
 * Holds the one GraphicsState the kit shares and picks the surface to draw on. A draw buffer takes
 * precedence over the active page and skips the mode check, which guards pages only.
 */
#include "kits/graphics/graphics_state.h"

#include "platform/bios.h"
#include "platform/display.h"

namespace gfx {

GraphicsState& graphicsState() {
  static GraphicsState state;
  return state;
}

void resetGraphicsKit() { graphicsState() = GraphicsState{}; }

// The BIOS is asked only while modeCheck is on.
bool displayUsable() { return !graphicsState().modeCheck || pc::biosVideoMode() == pc::kEgaVideoMode; }

Surface pageSurface(int page) {
  if (page < 0 || page >= pc::kPageCount || !displayUsable()) return {};
  return {pc::displayToChange().pages[page].data(), pc::kScreenWidth, pc::kScreenHeight};
}

Surface drawTarget() {
  GraphicsState& state = graphicsState();
  if (state.drawBuffer != nullptr) return state.drawBuffer->surface();
  return pageSurface(state.activePage);
}

}  // namespace gfx
