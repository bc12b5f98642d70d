/*
 * Keeps the count of used portions and paints what is left; a refill changes only the count, so
 * drawSlimeMeter must follow to show it.
 */
#include "world/slime_supply.h"

#include <algorithm>

#include "kits/graphics/graphics.h"
#include "menus/game_settings.h"

int16_t slimeUsed = 0;
int16_t slimeUsedThisLevel = 0;

namespace {
constexpr int16_t kPortions = 5;
}

void drawSlimeMeter() {
  // An empty or out-of-range supply paints nothing.
  if (slimeUsed < 0 || slimeUsed >= kPortions) return;
  gfx::setActivePage(5);
  gfx::setFillStyle(gfx::kSolid, 13);
  // Three used leaves 18 to 29.
  gfx::drawRect(18, 20, 41 - 4 * slimeUsed, 23, gfx::kFill);
}

void bucketRefill() {
  switch (GameSettings.difficulty) {
    case 0:
      slimeUsed = 0;
      break;
    case 1:
      // Never below 0, which means full.
      slimeUsed = static_cast<int16_t>(std::max(slimeUsed - 3, 0));
      break;
    default:
      slimeUsed = static_cast<int16_t>(std::max(slimeUsed - 2, 0));
  }
}

void resetSlimeSupply() { slimeUsed = slimeUsedThisLevel = 0; }
