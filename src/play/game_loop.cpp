#include "play/game_loop.h"

#include "devices/joystick.h"
#include "devices/speaker.h"
#include "devices/timer.h"
#include "kits/graphics/graphics.h"
#include "levels/touch_frames.h"
#include "platform/inspect.h"
#include "platform/wait.h"
#include "play/demo_playback.h"
#include "play/exit_sequence.h"
#include "play/hero_motion.h"
#include "play/hot_keys.h"
#include "records/action_flags.h"
#include "records/demo_mode.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/play_state.h"
#include "records/random_numbers.h"
#include "records/render_state.h"
#include "world/actors.h"
#include "world/render_frame.h"
#include "world/sequences.h"
#include "world/slime.h"

namespace {

constexpr uint32_t kDemoSeed = 200;

void enterExitIfOpen() {
  if (exitState != 0 && standsInExit(heroCol, heroRow)) exitState = 2;
}

}  // namespace

// A demo replays as recorded only from the same seed and a fresh load. The
// level start blanks the status line, so a demo's label goes back on it.
void startRequestedLevel() {
  if (demoMode) {
    seedRandom(kDemoSeed);
    loadedLevel = -1;
    demoFrame = 0;
  }
  startLevel();
  heroFacing = 0;
  if (demoMode) {
    seedRandom(kDemoSeed);
    showDemoLabel();
  }
}

bool playFrame() {
  FrameClock = 0;
  const int16_t startY = heroY;
  if (!moveHero()) return true;  // the level-complete sequence took the frame
  enterExitIfOpen();
  bool drawn = true;
  if (heroRow >= levelHeight) {
    // Out of the bottom: caught, and nothing more is drawn.
    heroCaught = 1;
    heroY = static_cast<int16_t>(heroY - 8);
    drawn = false;
  }
  if (drawn) {
    touchFrames();
    if (heroY == startY && effectStep() < 0) stopEffect();  // the speaker off between sounds
    updateActors();
    renderFrame();
    if (exitState == 2) {
      if (!exitSequence()) return false;
    } else {
      gfx::showPage(drawnPage);
    }
  }
  if (heroCaught) {
    levelStartRequest = 1;
    if (demoMode && demoLooksAhead()) return false;
    playCaught();
    if (demoMode) return false;
  }
  ++demoFrame;
  return true;
}

void gameLoop() {
  heroFacing = 0;
  heroPace = HeroPaceRecord{};
  if (demoMode) {
    demoFrame = 0;
    seedRandom(kDemoSeed);
    levelStartRequest = 1;
  }
  for (;;) {
    if (GameSettings.joystickOn && !demoMode) pollJoystick();
    const HotKeyResult keys = pollHotKeys();
    if (keys == HotKeyResult::leave) return;
    if (keys == HotKeyResult::again) continue;
    if (levelStartRequest) startRequestedLevel();
    if (GameSettings.frameDelay == 0) {
      // Back to back, but keys and ticks still come in between.
      if (demoTimed()) {
        pc::pollInterrupts();
      } else {
        pc::waitForInterrupt();
      }
    } else if (FrameClock < GameSettings.frameDelay) {
      // The stick is read on every pass, so it sees every tick.
      if (GameSettings.joystickOn && !demoMode) {
        pc::waitForInterrupt();
      } else {
        waitTowards(GameSettings.frameDelay);
      }
      continue;
    }
    if (demoMode && !playDemoFrame()) {
      // The fade clears the key; the key that ended the demo ends the cycle
      // of demos too, back to the menu.
      const bool byKey = ActionFlags.anyKey != 0;
      fadeToBlack();
      if (byKey) ActionFlags.anyKey = 1;
      return;
    }
    const bool goOn = playFrame();
    pc::inspectFrameDone();  // a trace of the run sees the state of every frame
    if (!goOn) return;
  }
}

void resetGameLoop() {
  resetPlayState();
  resetDemoPlayback();
  resetTouchFrames();
}
