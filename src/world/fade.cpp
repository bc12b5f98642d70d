#include <array>

#include "kits/graphics/graphics.h"
#include "records/action_flags.h"
#include "records/resident.h"
#include "world/sequences.h"

namespace {

// Green goes first, then red, then blue.
constexpr std::array<uint8_t, 3> kFadeMasks = {0x2D, 0x09, 0x00};
// Even registers up, the border, odd registers down.
constexpr std::array<int, 17> kRegisterOrder = {0, 2, 4, 6, 8, 10, 12, 14, 16, 15, 13, 11, 9, 7, 5, 3, 1};

bool fadeCutShort() { return ActionFlags.quit || ActionFlags.anyKey; }

// False when a key cut it short.
bool fadeWorkPalette() {
  gfx::DisplayPalette work = gamePalette;
  for (uint8_t mask : kFadeMasks)
    for (int reg : kRegisterOrder) {
      work[reg] &= mask;
      gfx::setPalette(work);
      if (fadeCutShort()) return false;
    }
  return true;
}

}  // namespace

void fadeToBlack() {
  clearLatched(ActionFlags.anyKey);
  if (fadeWorkPalette()) gfx::clearPage(0, gfx::shownPage());
  gfx::setPalette(gamePalette);
}
