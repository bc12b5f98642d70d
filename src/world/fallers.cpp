/*
 * Moves the fallers in use one row down a frame, sends each back to its top row once past the
 * bottom, then tests its new cell against the hero.
 */
#include "world/fallers.h"

#include <algorithm>

#include "play/hero_motion.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_tables.h"

namespace {

// All bounds are exclusive: a hero at column 10, row 20 is hit in columns 11-12, rows 17-18.
bool hitsHero(const Faller& faller) {
  return heroCol < faller.column && faller.column < heroCol + 3 && heroRow - 4 < faller.row && faller.row < heroRow - 1;
}

}  // namespace

void updateFallers() {
  const int count = std::min<int>(fallerCount, kMaxFallers);
  for (int i = 0; i < count; ++i) {
    Faller& faller = FallerTable[i];
    ++faller.row;
    // With the step above, the first move covers three rows.
    if (faller.state == kFallerForming) {  // it leaves its top as a whole
      faller.state = kFallerFalling;
      faller.row += 2;
    }
    if (faller.row > faller.bottomRow) {
      faller.row = faller.topRow;
      faller.state = kFallerForming;
    }
    if (GameSettings.difficulty != 0 && hitsHero(faller)) {  // harmless on Easy
      faller.state = kFallerHit;
      heroCaught = 1;
    }
  }
}
