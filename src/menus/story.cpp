/*
 * Runs the picture story as a small state machine on storyState. storyStep makes at most one move
 * per call and returns at once when none is due, so other code can call it while doing its own
 * work. storyToItsEnd calls it in a loop and picks the sleep that fits what the next step is
 * waiting for.
 */
#include "menus/story.h"

#include <string>

#include "devices/timer.h"
#include "kits/graphics/graphics.h"
#include "platform/wait.h"
#include "records/action_flags.h"
#include "records/demo_mode.h"
#include "records/episode.h"
#include "records/pages.h"
#include "records/resident.h"
#include "records/story_clock.h"
#include "shell/shutdown.h"

namespace {

constexpr long kWaitAtEnds = 6;  // seconds before the first or the closing picture comes by itself
constexpr int16_t kLastPictureShown = 5;
constexpr int16_t kEscapeSeen = 6;
constexpr int16_t kCutShort = 7;
constexpr int16_t kClosingShown = 8;
constexpr int16_t kClosingToCome = kStoryOfReturningPlayer;

// A key always counts. Without one, the states 0 and 10 go by the clock, and the rest move by
// themselves only in the demo.
bool stepDue() {
  if (ActionFlags.anyKey) return true;
  if (storyAwaitsSecond()) return secondsSince(stepClock) > kWaitAtEnds;
  return demoMode != 0;
}

void showStoryPicture(int number) {
  std::string name = std::string(episode().prefix) + ".30";
  // The last digit is replaced by the picture's number, so 2 gives ".32"; this holds for one digit
  // only, and the story uses 0 to 4.
  name.back() = static_cast<char>('0' + number);
  gfx::showLibraryPicture(mainLibrary, name.c_str(), 0, 0, page::kDisplayA);
  gfx::showPage(page::kDisplayA);
}

void showClosingPicture() {
  const int page = gfx::shownPage();
  gfx::clearPage(11, page);
  gfx::showLibraryPicture(mainLibrary, (std::string(episode().prefix) + ".23").c_str(), 60, 30, page);
}

}  // namespace

// From 0, a step shows picture 0 and leaves 1; from 4 it shows picture 4 and leaves 5. The step
// after that turns 5 into 10, shows the closing picture and ends at 8. Escape sets 6, which is
// raised to 7 in the same call, so no further picture is shown.
void storyStep() {
  if (!stepDue()) return;
  ActionFlags.anyKey = 0;
  if (ActionFlags.escape) storyState = kEscapeSeen;
  if (ActionFlags.quit) shutDown();
  if (storyState < kLastPictureShown) {
    showStoryPicture(storyState);
  } else if (storyState == kLastPictureShown) {
    storyState = kClosingToCome;
  }
  if (storyState < kCutShort) ++storyState;
  if (storyState == kClosingToCome) {
    showClosingPicture();
    storyState = kClosingShown;
  }
}

bool storyAwaitsKey() { return storyState > 0 && storyState < kLastPictureShown && demoMode == 0; }

bool storyAwaitsSecond() { return storyState == 0 || storyState == kClosingToCome; }

void waitSecondsOrKey(long seconds) {
  stepClock = clockSeconds();
  while (secondsSince(stepClock) <= seconds && !ActionFlags.anyKey) waitForNextSecond();
}

void storyToItsEnd() {
  while (storyState < kLastPictureShown || storyState == kClosingToCome) {
    storyStep();
    if (storyAwaitsKey()) {
      pc::waitForKeyboard();
    } else if (storyAwaitsSecond()) {
      waitForNextSecond();
    } else {
      // In the demo the states 1 to 4 advance on every call, so this wait sets their pace.
      waitForTimeOfDay();
    }
  }
}
