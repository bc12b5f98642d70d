// The play's names in the inspectable state.
#include <string>

#include "levels/match_state.h"
#include "levels/secret_word.h"
#include "levels/touch_frames.h"
#include "platform/inspect.h"
#include "play/demo_mode.h"
#include "play/game_loop.h"
#include "play/hero_motion.h"
#include "play/hero_state.h"
#include "play/play_state.h"

void inspectGameLoop() {
  struct Number {
    const char* name;
    const int16_t* value;
  };
  static const Number kNumbers[] = {
      {"levelStartRequest", &levelStartRequest},
      {"exitState", &exitState},
      {"heroCaught", &heroCaught},
      {"demoMode", &demoMode},
      {"demoFrame", &demoFrame},
      {"heroCol", &heroCol},
      {"heroRow", &heroRow},
      {"heroFrame", &heroFrame},
      {"heroFacing", &heroFacing},
      {"jumpCount", &jumpCount},
      {"wordActive", &wordActive},
      {"activeWord", &activeWord},
      {"questionShift", &questionShift},
      {"pictureShift", &pictureShift},
      {"matchCount", &matchCount},
      {"celebrate", &celebrate},
      {"booksCollected", &booksCollected},
      {"lettersCollected", &lettersCollected},
  };
  for (const Number& number : kNumbers) {
    const int16_t* value = number.value;
    pc::inspectNumber(number.name, [value] { return *value; });
  }
  for (int i = 0; i < 7; ++i) pc::inspectNumber("wordBarSlot." + std::to_string(i), [i] { return wordBarSlot[i]; });
}
