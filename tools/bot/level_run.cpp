/*
 * Starts a level in the game's global state and plays it frame by frame through the demo input.
 * beginLevel comes first; each playBits then writes one byte at demoFrame, runs the frame and
 * reads the outcome from the records. That state is shared by the whole process, so only one play
 * can be under way.
 */
#include "level_run.h"

#include <algorithm>

#include "kits/graphics/surface.h"
#include "levels/difficulty.h"
#include "levels/match_state.h"
#include "levels/score.h"
#include "levels/touch_frames.h"
#include "platform/inspect.h"
#include "play/demo_playback.h"
#include "play/game_loop.h"
#include "records/action_flags.h"
#include "records/demo_mode.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/play_state.h"
#include "records/resident.h"
#include "world/slime.h"

namespace bot {

std::string Deal::name() const { return "offset " + std::to_string(offset()); }

Deal dealOfOffset(int offset) {
  const Deal demo;
  if (offset == demo.offset()) return demo;
  // questionShift runs from 1 to 6.
  const int pictureShift = (demo.pictureShift + offset) % 7 == 0 ? demo.pictureShift + 1 : demo.pictureShift;
  // Offset 5 would give a questionShift of (2 + 5) % 7 = 0, so pictureShift becomes 3 and
  // questionShift 1, which is still offset 5.
  return {(pictureShift + offset) % 7, pictureShift};
}

void beginLevel(const LevelStart& start) {
  GameSettings.difficulty = start.difficulty;
  applyDifficulty();
  levelIndex = static_cast<int16_t>(start.level);
  demoMode = 1;
  slimeUsed = 0;
  score = 0;
  resetActionFlags();
  // As the play loop starts a demo.
  heroFacing = 0;
  heroPace = HeroPaceRecord{};
  std::fill(demoInput(), demoInput() + kDemoInputSize, 0);
  levelStartRequest = 1;
  startRequestedLevel();
  // Set after the level start, so that the deal asked for stands whatever the start chose.
  questionShift = static_cast<int16_t>(start.deal.questionShift);
  pictureShift = static_cast<int16_t>(start.deal.pictureShift);
}

FrameEnd playBits(uint8_t bits, bool ahead) {
  // A full input buffer ends the play instead of being written past.
  if (demoFrame < 0 || demoFrame >= kDemoInputSize) return FrameEnd::over;
  demoInput()[demoFrame] = bits;
  if (!playDemoFrame()) return FrameEnd::over;
  setDemoLooksAhead(ahead);
  gfx::drawPixels(!ahead);
  const bool goOn = playFrame();
  gfx::drawPixels(true);
  setDemoLooksAhead(false);
  if (!ahead) pc::inspectFrameDone();  // as the play loop does, for a trace
  if (goOn) return FrameEnd::goesOn;
  if (exitState == 2) return FrameEnd::won;
  return heroCaught ? FrameEnd::caught : FrameEnd::over;
}

}  // namespace bot
