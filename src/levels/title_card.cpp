/*
 * Draws a box with the level's label and name on the page being shown, then waits if this is the
 * first load. Key presses left over from before are cleared first, so that they do not end the
 * wait.
 */
#include "levels/title_card.h"

#include <cstring>

#include "devices/timer.h"
#include "kits/graphics/graphics.h"
#include "records/action_flags.h"
#include "records/episode.h"
#include "records/level_state.h"

namespace {
constexpr uint16_t kFirstCardTicks = 300;
}

void showTitleCard() {
  while (ActionFlags.anyKey) ActionFlags.anyKey = 0;
  const int page = gfx::shownPage();
  gfx::setActivePage(page);
  gfx::clearPage(7, page);
  gfx::setFillStyle(gfx::kSolid, 11);
  gfx::setColor(0);
  gfx::setBackColor(11);
  gfx::drawRect(40, 58, 279, 84, gfx::kOutlineAndFill);
  const auto& titles = episode().levelTitles;
  // A level without a title in the episode gets an empty box.
  if (levelIndex >= 0 && levelIndex < static_cast<int>(titles.size())) {
    const LevelTitle& title = titles[levelIndex];
    gfx::drawText(128, 62, title.label);
    gfx::drawText(160 - 4 * static_cast<int>(std::strlen(title.name)), 72, title.name);
  }
  // Restarted ahead of the early return, so on later loads too the clock counts from the card's
  // drawing.
  FrameClock = 0;
  if (!firstLoad) return;
  while (FrameClock < kFirstCardTicks && !ActionFlags.anyKey) waitTowards(kFirstCardTicks);
  firstLoad = 0;
}
