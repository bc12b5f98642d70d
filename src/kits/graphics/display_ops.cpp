#include "kits/graphics/graphics.h"
#include "platform/bios.h"
#include "platform/display.h"
#include "platform/machine.h"
#include "platform/wait.h"

namespace gfx {

int verifyDisplay(int displayType) { return displayType == kEgaDisplay && pc::hostHasDisplay() ? 0 : 1; }

void setDisplayMode(bool graphics) { pc::biosSetVideoMode(graphics ? pc::kEgaVideoMode : pc::kTextVideoMode); }

void setModeCheck(bool on) { graphicsState().modeCheck = on; }

void setKitWorkBuffer(uint8_t* buffer, int size) {
  GraphicsState& state = graphicsState();
  state.workBuffer = size > 0 ? buffer : nullptr;
  state.workBufferSize = state.workBuffer != nullptr ? size : 0;
}

void setPalette(const DisplayPalette& palette) {
  if (!displayUsable()) return;
  pc::DisplayMemory& memory = pc::displayToChange();
  for (int i = 0; i < kPaletteRegisterCount; ++i) memory.palette[i] = palette[i] & 0x3F;
  // A load timed to the vertical retrace: the caller goes on once the
  // display has shown it, which is what makes a fade visible step by step.
  const uint32_t refresh = memory.refreshCount;
  while (pc::display().refreshCount == refresh) pc::waitForInterrupt();
}

int setActivePage(int page) {
  if (page < 0 || page >= pc::kPageCount) return 1;
  graphicsState().activePage = page;
  return 0;
}

int showPage(int page) {
  if (page < 0 || page >= pc::kPageCount || !displayUsable()) return 1;
  pc::displayToChange().shownPage = page;
  return 0;
}

int shownPage() { return pc::display().shownPage; }

int activePage() { return graphicsState().activePage; }

}  // namespace gfx
