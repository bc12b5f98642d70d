/*
 * Moves the hero by whole cells and picks his picture and sounds. He is three columns wide from
 * heroCol and four rows high, and heroRow is the row under his feet. moveHero settles the vertical
 * step first, then standing still or walking, so walls are tested at his new height. Cell and
 * pixel positions change together through stepRow and stepColumn.
 */
#include "play/hero_motion.h"

#include <algorithm>

#include "devices/speaker.h"
#include "levels/touch_frames.h"
#include "records/action_flags.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "world/sequences.h"

namespace {

constexpr int16_t kClimbA = 22, kClimbB = 23;
constexpr int16_t kJumpRises = 9;  // frames of rising before the fall
constexpr int16_t kJumpDone = 16;
constexpr int16_t kIdleWait = 17;  // frames without a key before the idle pictures

bool solid(int column, int row) { return heroCell(column, row) == kSolidCell; }
bool ladder(int column, int row) { return heroCell(column, row) == kLadderCell; }

bool jumpSounds() { return playingEffect() == jumpEffect; }
bool effectPlays() { return effectStep() >= 0; }

int16_t nextClimbFrame() { return heroFrame == kClimbA ? kClimbB : kClimbA; }

void stepRow(int rows) {
  heroRow = static_cast<int16_t>(heroRow + rows);
  heroY = static_cast<int16_t>(heroY + 8 * rows);
}

void stepColumn(int columns) {
  heroCol = static_cast<int16_t>(heroCol + columns);
  heroX = static_cast<int16_t>(heroX + 8 * columns);
}

// Called after the step up, so this is his new top row; moveUp takes the step back if a cell there
// is solid.
bool headHits() {
  const int top = heroRow - 4;
  return solid(heroCol, top) || solid(heroCol + 1, top) || solid(heroCol + 2, top);
}

void moveUp(uint8_t under, bool ground) {
  const FacingFrames& frames = facingFrames[heroFacing & 1];
  const int middle = heroCol + 1;
  heroPace.idle = 0;
  // A climb needs ladder in his middle column at two heights. It sets jumpCount to 0 on each
  // frame, so climbing never runs out of rises as a jump does.
  if ((under == kLadderCell && ladder(middle, heroRow - 2)) ||
      (ladder(middle, heroRow - 1) && ladder(middle, heroRow - 3))) {
    heroFrame = nextClimbFrame();
    jumpCount = 0;
    stopEffect();
  } else if (ground) {
    heroFrame = frames.jumpStart;
    jumpCount = 0;
  } else {
    heroFrame = jumpCount < kJumpRises ? frames.rising : frames.falling;
  }
  // Rises happen at counts 0 to 8, nine rows in all; from 9 on he falls even with the key held.
  if (jumpCount < kJumpRises) {
    if (!effectPlays() && heroFrame < kClimbA && jumpCount == 0 && GameSettings.soundMode != 0) startEffect(jumpEffect);
    stepRow(-1);
    if (headHits()) {
      stepRow(1);
      // Ends the rise: later frames see a count past kJumpRises and fall until ground or a ladder
      // sets it to 0.
      jumpCount = kJumpDone;
    }
  } else {
    stepRow(1);
    heroFrame = frames.falling;
  }
}

void moveDown(uint8_t under, bool ground) {
  if (jumpSounds()) stopEffect();
  const bool downLadder = ActionFlags.down != 0 && under == kLadderCell;
  // Ground holds him unless he presses down on a ladder cell. In the air he goes on and falls one
  // row a frame, with no key needed.
  if (ground && !downLadder) return;
  const int middle = heroCol + 1;
  if ((under == kLadderCell || ladder(middle, heroRow + 1)) &&
      (ladder(middle, heroRow - 1) || ladder(middle, heroRow - 2)))
    heroFrame = nextClimbFrame();
  else
    heroFrame = facingFrames[heroFacing & 1].falling;
  // Pushed out of the walls on the way down.
  if (solid(heroCol, heroRow - 1)) stepColumn(1);
  // Reads heroCol after the push above, so in a gap too narrow for him he ends where he began.
  if (solid(heroCol + 2, heroRow - 1)) stepColumn(-1);
  stepRow(1);
}

void standStill(bool ground) {
  const FacingFrames& frames = facingFrames[heroFacing & 1];
  // The count passes 17 on the eighteenth still frame, so pictures 0 and 1 swap every 18 frames.
  if (++heroPace.idle > kIdleWait) {
    if (heroFrame < 2) {
      heroPace.idle = 0;
      heroFrame = heroFrame == 0 ? 1 : 0;
    } else if (heroFrame < kClimbA) {
      heroFrame = 0;
      heroPace.idle = 0;
    } else if (heroFrame == 24 || heroFrame == 25) {
      heroFrame = frames.landing;
    }
    return;
  }
  switch (heroFrame) {
    case 0:
    case 1:
    case 11:
    case 21:
    case kClimbA:
    case kClimbB:
      return;
    case 10:
    case 25:
      if (ground) heroFrame = 9;
      return;
    case 20:
    case 24:
      if (ground) heroFrame = 19;
      return;
    default:
      // The walk not in use is at -1, so this tells which way he last walked and picks that side's
      // standing picture.
      if (heroPace.walkLeft >= 0) {
        heroPace.walkLeft = 0;
        heroFrame = 12;
        heroPace.walkRight = -1;
      } else {
        heroPace.walkRight = 0;
        heroFrame = 2;
      }
  }
}

// Runs 0 to 7 and round again; from -1, after a turn, it starts at 0.
int16_t nextWalkStep(int16_t step) { return static_cast<int16_t>(step >= 7 ? 0 : step + 1); }

void walkLeft(int16_t y0) {
  heroPace.idle = 0;
  stepColumn(-1);
  // He has already moved, so one solid cell beside any of his four rows takes the step back, once.
  for (int row = heroRow - 4; row < heroRow; ++row)
    if (solid(heroCol, row)) {
      stepColumn(1);
      break;
    }
  heroFacing = 1;
  heroPace.walkRight = -1;
  heroPace.walkLeft = nextWalkStep(heroPace.walkLeft);
  // Only a frame that kept his height gets a walking picture; jumps, falls and climbs keep theirs.
  if (heroY == y0 && heroFrame != 9) heroFrame = walkLeftFrames[heroPace.walkLeft];
}

void walkRight(int16_t y0) {
  stepColumn(1);
  // Every row of his body pushes him back again, not only the first.
  for (int row = heroRow - 4; row < heroRow; ++row)
    if (solid(heroCol + 2, row)) stepColumn(-1);
  heroPace.idle = 0;
  heroFacing = 0;
  heroPace.walkLeft = -1;
  heroPace.walkRight = nextWalkStep(heroPace.walkRight);
  if (heroY == y0 && heroFrame != 9) heroFrame = walkRightFrames[heroPace.walkRight];
}

}  // namespace

uint8_t heroCell(int column, int row) {
  // Because nothing is solid below the grid, he can fall out of the level, which playFrame treats
  // as caught.
  if (column < 0 || row < 0 || column >= kGridCellColumns || row >= kGridCellRows) return kEmptyCell;
  return cellCode(column, row);
}

bool moveHero() {
  const int16_t y0 = heroY;
  // Picture 9 lasts a single frame.
  if (heroFrame == 9) heroFrame = 0;

  uint8_t under = heroCell(heroCol + 1, heroRow);
  if (under != kSolidCell && under != kLadderCell) under = 0;
  const bool ground = under != 0;
  if (ground && jumpSounds()) stopEffect();
  if (ground && celebrate) {
    celebrateLevel();
    return false;
  }

  if (ActionFlags.up)
    moveUp(under, ground);
  else
    moveDown(under, ground);
  // Capped so that a long time off the ground cannot overflow it. Standing does not reset it, so
  // after a jump he cannot rise by pressing up in mid-air past a ledge.
  jumpCount = static_cast<int16_t>(std::min(jumpCount + 1, static_cast<int>(kJumpDone)));

  if (!ActionFlags.up && !ActionFlags.down && !ActionFlags.left && !ActionFlags.right) standStill(ground);
  if (ActionFlags.left) walkLeft(y0);
  if (ActionFlags.right) walkRight(y0);

  // Four of the walking pictures sound a step, unless another effect is still playing.
  const bool step = heroFrame == 3 || heroFrame == 6 || heroFrame == 13 || heroFrame == 16;
  if (step && !effectPlays() && GameSettings.soundMode != 0) startEffect(footstepEffect);
  return true;
}
