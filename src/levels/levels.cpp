#include "levels/levels.h"

#include <string>

#include "levels/difficulty.h"
#include "levels/level_state.h"
#include "levels/level_tables.h"
#include "levels/match_state.h"
#include "levels/score.h"
#include "levels/secret_word.h"
#include "levels/words.h"
#include "platform/inspect.h"
#include "play/game_loop.h"

void resetLevels() {
  resetLevelState();
  resetLevelTables();
  resetWords();
  resetMatchState();
  resetScore();
  resetDifficulty();
  resetSecretWord();
}

void inspectLevels() {
  struct Number {
    const char* name;
    const int16_t* value;
  };
  static const Number kNumbers[] = {
      {"levelIndex", &levelIndex},
      {"loadedLevel", &loadedLevel},
      {"firstLoad", &firstLoad},
      {"levelWidth", &levelWidth},
      {"levelHeight", &levelHeight},
      {"scrollX", &scrollX},
      {"scrollY", &scrollY},
      {"heroX", &heroX},
      {"heroY", &heroY},
      {"murkleCount", &murkleCount},
      {"bookCount", &bookCount},
      {"bucketCount", &bucketCount},
      {"wrongCount", &wrongCount},
      {"secretWord", &secretWord},
      {"musicGroup", &musicGroup},
  };
  for (const Number& number : kNumbers) {
    const int16_t* value = number.value;
    pc::inspectNumber(number.name, [value] { return *value; });
  }
  pc::inspectNumber("wordsOffset", [] { return wordsOffset; });
  pc::inspectNumber("score", [] { return score; });
  for (int i = 0; i < kWordCount; ++i)
    pc::inspectText("WordSlots." + std::to_string(i), [i] { return std::string(WordSlots[i].data()); });
}
