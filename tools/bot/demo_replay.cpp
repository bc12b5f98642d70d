#include "demo_replay.h"

#include <algorithm>

#include "levels/difficulty.h"
#include "levels/score.h"
#include "levels/touch_frames.h"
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

std::string DemoEnd::text() const {
  const std::string how = exit ? "exit" : caught ? "caught" : "end";
  return how + " after " + std::to_string(bytes) + " bytes: " + std::to_string(matches) + " words, " +
         std::to_string(books) + " books, score " + std::to_string(score);
}

DemoEnd replayDemo(int level, const std::vector<uint8_t>& recording) {
  uint8_t* input = demoInput();
  std::fill(input, input + kDemoInputSize, kDemoEnd);
  std::copy_n(recording.begin(), std::min<std::size_t>(recording.size(), kDemoInputSize), input);
  DemoEnd end;
  // As the menu's demo starts a level.
  levelStartRequest = 1;
  GameSettings.difficulty = 2;
  applyDifficulty();
  levelIndex = static_cast<int16_t>(level);
  demoMode = 1;
  slimeUsed = 0;
  score = 0;
  resetActionFlags();
  gameLoop();
  demoMode = 0;
  end.exit = exitState == 2;
  end.caught = heroCaught != 0;
  // The byte of the frame that ended the level is the last one used.
  end.bytes = demoFrame + (end.exit || end.caught ? 1 : 0);
  end.matches = matchCount;
  end.books = booksCollected;
  end.score = score;
  return end;
}

}  // namespace bot
