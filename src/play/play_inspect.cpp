// The play's names in the inspectable state.
#include <string>

#include "levels/match_state.h"
#include "levels/secret_word.h"
#include "levels/touch_frames.h"
#include "platform/inspect.h"
#include "play/game_loop.h"
#include "play/hero_motion.h"
#include "records/demo_mode.h"
#include "records/hero_state.h"
#include "records/play_state.h"

// Several of these names, such as heroCol, demoMode and exitState, are also given out by the
// inspect functions in records, with the same text and the same variables. A rename has to be made
// in both places.
void inspectGameLoop() {
  pc::inspectNumber("levelStartRequest", &levelStartRequest);
  pc::inspectNumber("exitState", &exitState);
  pc::inspectNumber("heroCaught", &heroCaught);
  pc::inspectNumber("demoMode", &demoMode);
  pc::inspectNumber("demoFrame", &demoFrame);
  pc::inspectNumber("heroCol", &heroCol);
  pc::inspectNumber("heroRow", &heroRow);
  pc::inspectNumber("heroFrame", &heroFrame);
  pc::inspectNumber("heroFacing", &heroFacing);
  pc::inspectNumber("jumpCount", &jumpCount);
  pc::inspectNumber("wordActive", &wordActive);
  pc::inspectNumber("activeWord", &activeWord);
  pc::inspectNumber("questionShift", &questionShift);
  pc::inspectNumber("pictureShift", &pictureShift);
  pc::inspectNumber("matchCount", &matchCount);
  pc::inspectNumber("celebrate", &celebrate);
  pc::inspectNumber("booksCollected", &booksCollected);
  pc::inspectNumber("lettersCollected", &lettersCollected);
  // The index is captured by value, so each callable keeps its own slot after the loop ends. The 7
  // has to agree with kFrameCount, the bound clearStatusBar uses for the same array.
  for (int i = 0; i < 7; ++i) pc::inspectNumber("wordBarSlot." + std::to_string(i), [i] { return wordBarSlot[i]; });
}
