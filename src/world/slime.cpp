/*
 * Turns the slime key into a pour or a miss and keeps the supply and its meter. An accepted
 * request looks for a target with slimeTarget; pourOn then takes the Murkle out of its walking
 * state, counts the portion and darkens the meter. Refills only lower slimeUsed. The meter lives
 * on the static sheet, so a change there appears when the status bar is next copied to a frame.
 */
#include "world/slime.h"

#include <algorithm>

#include "devices/speaker.h"
#include "kits/graphics/graphics.h"
#include "platform/inspect.h"
#include "records/action_flags.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/miss_mark.h"
#include "records/pages.h"
#include "records/render_state.h"
#include "world/murkles.h"

int16_t slimeUsed = 0;
int16_t slimeCooldown = 0;
int16_t slimeUsedThisLevel = 0;

namespace {

constexpr int kMeterLeft = 18, kMeterTop = 20, kMeterRight = 41, kMeterBottom = 23;
constexpr int kSupplyColour = 13, kUsedColour = 0;
constexpr int16_t kCooldownFrames = 8;
constexpr int16_t kMissFrames = 10;
constexpr int16_t kPourFrameLeft = 21, kPourFrameRight = 11;
constexpr int kViewColumns = 36, kViewRows = 20;  // the search goes one column and two rows past the view

// Column by column from the hero in the way he faces, each column top to
// bottom, each cell in table order: the first walking Murkle standing there.
Murkle* slimeTarget() {
  const int step = heroFacing == 1 ? -1 : 1;
  // With the view at column 10 and the hero at 20, facing 1 searches 20 down to 10, otherwise 20
  // up to 46.
  const int last = heroFacing == 1 ? scrollX : scrollX + kViewColumns;
  const int count = std::min<int>(murkleCount, kMaxMurkles);
  // Distance counts in columns only: a Murkle one column away at the top of the view is chosen
  // before one two columns away on the hero's own row.
  for (int column = heroCol; step > 0 ? column <= last : column >= last; column += step)
    for (int row = scrollY; row <= scrollY + kViewRows; ++row)
      for (int i = 0; i < count; ++i) {
        Murkle& murkle = MurkleTable[i];
        // Stunned Murkles and those already slimed are passed over, so no portion is spent on
        // them.
        if (murkle.state == kMurkleWalking && murkle.column == column && murkle.row == row) return &murkle;
      }
  return nullptr;
}

void showMiss(int column, int row) {
  startEffect(missEffect);
  MissMark.column = static_cast<int16_t>(column);
  MissMark.row = static_cast<int16_t>(row);
  MissMark.framesLeft = kMissFrames;
}

void paintUsedPart() {
  // The static sheet stays the active page afterwards; renderFrame chooses its own page again.
  gfx::setActivePage(page::kStaticSheet);
  gfx::setFillStyle(gfx::kSolid, kUsedColour);
  // Two portions used darken 33 to 41. For five the formula would give 21 and leave 18 to 20 lit,
  // so the whole width is taken instead.
  const int left = slimeUsed >= kSlimePortions ? kMeterLeft : kMeterRight - 4 * slimeUsed;
  gfx::drawRect(left, kMeterTop, kMeterRight, kMeterBottom, gfx::kFill);
}

void pourOn(Murkle& murkle) {
  startEffect(pourEffect);
  // With nothing left the miss is marked at the Murkle's own cell, and it walks on unharmed.
  if (slimeUsed >= kSlimePortions) {
    showMiss(murkle.column, murkle.row);
    return;
  }
  // State 0 is the first step of the pour; from here the Murkle neither chases nor catches the
  // hero.
  murkle.state = 0;
  murkle.walkStep = 0;
  ++slimeUsed;
  slimeUsedThisLevel = 1;
  // Must follow the count, which sets how much is darkened.
  paintUsedPart();
}

// Stops at a full supply: 2 used and 3 refilled gives 0, not -1.
void refillBy(int portions) { slimeUsed = static_cast<int16_t>(std::max(slimeUsed - portions, 0)); }

}  // namespace

void slimeAction() {
  while (ActionFlags.slime != 0) ActionFlags.slime = 0;
  // Refused before anything changes, so a press that comes too early does not restart the cooldown
  // or alter the hero's pose.
  if (slimeCooldown < kCooldownFrames || pouring) return;
  // A miss costs the full cooldown as well, though no portion.
  slimeCooldown = 0;
  heroFrame = heroFacing == 1 ? kPourFrameLeft : kPourFrameRight;
  // Without a target, a hero at column 20, row 12 with facing 1 gets the miss mark at (14, 10).
  if (Murkle* target = slimeTarget())
    pourOn(*target);
  else
    showMiss(heroCol - 6 * heroFacing, heroRow - 2);
}

void bucketRefill() {
  switch (GameSettings.difficulty) {
    case 0:
      fillSlime();
      break;
    case 1:
      refillBy(3);
      break;
    // Any difficulty other than 0 and 1 refills like Hard.
    default:
      refillBy(2);
  }
}

// On other difficulties slimeUsed is left alone, so a level begins with what the last one left.
void levelStartRefill() {
  if (GameSettings.difficulty == 0)
    fillSlime();
  else if (GameSettings.difficulty == 1)
    refillBy(2);
}

void fillSlime() { slimeUsed = 0; }

void drawSlimeMeter() {
  if (slimeUsed >= kSlimePortions) return;
  gfx::setActivePage(page::kStaticSheet);
  gfx::setFillStyle(gfx::kSolid, kSupplyColour);
  // The maximum keeps a negative count from painting past the meter's right end.
  gfx::drawRect(kMeterLeft, kMeterTop, kMeterRight - 4 * std::max<int>(slimeUsed, 0), kMeterBottom, gfx::kFill);
}

void resetSlime() { slimeUsed = slimeCooldown = slimeUsedThisLevel = 0; }

void inspectSlime() {
  pc::inspectNumber("slimeUsed", &slimeUsed);
  pc::inspectNumber("slimeCooldown", &slimeCooldown);
  pc::inspectNumber("slimeUsedThisLevel", &slimeUsedThisLevel);
}
