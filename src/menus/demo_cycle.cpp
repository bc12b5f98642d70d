/*
 * Alternates recorded levels with the title and story pictures until ActionFlags.anyKey is set,
 * then clears and shows the page that was on screen at the start and turns demoMode off. The flag
 * is cleared once, before the loop, so a key during a demo or a picture ends the whole cycle.
 */
#include "menus/demo_cycle.h"

#include <cstddef>
#include <string>

#include "kits/graphics/graphics.h"
#include "menus/story.h"
#include "play/demo_run.h"
#include "records/action_flags.h"
#include "records/demo_mode.h"
#include "records/episode.h"
#include "records/level_state.h"
#include "records/resident.h"
#include "records/story_clock.h"

namespace {

constexpr long kTitleSeconds = 7, kStorySeconds = 10;
constexpr int16_t kStoryPictures = 5;

// The title picture, then the five story pictures, while no key comes.
void picturesBetweenDemos() {
  const std::string title = std::string(episode().prefix) + ".21";
  gfx::showLibraryPicture(mainLibrary, title.c_str(), 0, 0, gfx::shownPage());
  waitSecondsOrKey(kTitleSeconds);
  storyState = 0;
  while (!ActionFlags.anyKey && storyState < kStoryPictures) {
    demoMode = 1;  // so that every step shows the next picture
    storyStep();
    waitSecondsOrKey(kStorySeconds);
  }
}

}  // namespace

void demoCycle() {
  const int menuPage = gfx::shownPage();
  const auto& levels = episode().demoLevels;
  // A level index outside the demo list, negative included, starts the cycle at its first entry.
  std::size_t p = levelIndex >= 0 && static_cast<std::size_t>(levelIndex) < levels.size() ? levelIndex : 0;
  loadedLevel = -1;
  ActionFlags.anyKey = 0;
  gfx::clearPage(11, gfx::shownPage() ^ 1);
  while (!ActionFlags.anyKey) {
    runDemo(levels[p]);
    // Wraps to the first demo after the last.
    p = (p + 1) % levels.size();
    picturesBetweenDemos();
  }
  gfx::clearPage(11, menuPage);
  gfx::showPage(menuPage);
  demoMode = 0;
}
