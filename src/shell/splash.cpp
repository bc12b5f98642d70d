/*
 * Shows the start-up pictures in two ways. splashStep is polled between pieces of loading work and
 * returns at once unless a step is due or a key is down; its step number lives with the caller and
 * its time in stepClock. fadeInPicture instead keeps control until its effect is over or a key
 * ends it.
 */
#include "shell/splash.h"

#include <string>

#include "devices/timer.h"
#include "kits/graphics/graphics.h"
#include "levels/picture_or_stop.h"
#include "records/action_flags.h"
#include "records/episode.h"
#include "records/pages.h"
#include "records/resident.h"
#include "records/story_clock.h"
#include "shell/shutdown.h"

namespace {

// One step: the wait before it, then where its picture goes.
struct SplashPicture {
  long afterSeconds;  // fires when more than this many seconds have passed
  int page, x, y;
};

// The last step shows no picture.
constexpr SplashPicture kSplash[] = {{0, page::kDisplayA, 60, 30},
                                     {7, page::kDisplayB, 0, 0},
                                     {12, page::kDisplayA, 32, 12},
                                     {8, page::kDisplayA, 60, 30},
                                     {0, -1, 0, 0}};

bool keyPressed() { return ActionFlags.anyKey != 0; }

}  // namespace

void splashStep(int16_t& state) {
  // At step 5 nothing comes due any more and the table is not read, but a key still gets through,
  // so quitting keeps working.
  bool due = state < 5 && secondsSince(stepClock) > kSplash[state].afterSeconds;
  if (!due && !keyPressed()) return;
  // Used up here, so one key press moves on by one picture only.
  ActionFlags.anyKey = 0;
  if (ActionFlags.quit) shutDown();
  if (state < 4) {
    const SplashPicture& step = kSplash[state];
    std::string name = std::string(episode().prefix) + ".20";
    // The last digit is the step: step 2 loads the file member ending in .22.
    name.back() = static_cast<char>('0' + state);
    gfx::clearPage(11, step.page);
    stopIfDamaged(gfx::showLibraryPicture(mainLibrary, name.c_str(), step.x, step.y, step.page), name.c_str());
    gfx::showPage(step.page);
  }
  if (state < 5) ++state;
  // Counted from when the step was carried out, not from when it fell due, so a late call does not
  // shorten the next wait.
  stepClock = clockSeconds();
}

void fadeInPicture(const char* fileName) {
  gfx::readFilePalette(fileName, gamePalette);
  ActionFlags.anyKey = 0;
  gfx::DisplayPalette working{};
  // All entries are zero while the picture is drawn on the visible page; the loop then brings its
  // colours in one entry at a time.
  gfx::setPalette(working);
  stopIfDamaged(gfx::showPictureFile(fileName, 0, 0, gfx::shownPage()), fileName);

  for (int i = 0; i < 34; ++i) {
    // anyKey stays set on return, here and below, so the caller can still see the key.
    if (keyPressed()) {
      gfx::setPalette(gamePalette);
      return;
    }
    working[i] = gamePalette[i];
    gfx::setPalette(working);
  }

  gfx::setPalette(gamePalette);
  FrameClock = 0;
  while (FrameClock < 60 && !keyPressed()) waitTowards(60);
  if (keyPressed()) return;

  for (int i = 15; i >= 0; --i) {
    working[i] = 0xBB;
    gfx::setPalette(working);
    if (keyPressed()) {
      gfx::setPalette(gamePalette);
      return;
    }
  }
  // Cleared while the entries still share one value, so the picture does not flash up again when
  // the palette returns.
  gfx::clearPage(11, gfx::shownPage());
  gfx::setPalette(gamePalette);
}
