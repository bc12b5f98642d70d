#include "levels/levels.h"

#include <string>

#include "levels/difficulty.h"
#include "levels/match_state.h"
#include "levels/pronunciations.h"
#include "levels/score.h"
#include "levels/secret_word.h"
#include "levels/spoken_words.h"
#include "levels/words.h"
#include "platform/inspect.h"
#include "records/level_state.h"
#include "records/level_tables.h"

void resetLevels() {
  resetLevelState();
  resetLevelTables();
  resetWords();
  resetMatchState();
  resetScore();
  resetDifficulty();
  resetSecretWord();
  resetSpokenWords();
  resetPronunciations();
}

void inspectLevels() {
  pc::inspectNumber("levelIndex", &levelIndex);
  pc::inspectNumber("loadedLevel", &loadedLevel);
  pc::inspectNumber("firstLoad", &firstLoad);
  pc::inspectNumber("levelWidth", &levelWidth);
  pc::inspectNumber("levelHeight", &levelHeight);
  pc::inspectNumber("scrollX", &scrollX);
  pc::inspectNumber("scrollY", &scrollY);
  pc::inspectNumber("heroX", &heroX);
  pc::inspectNumber("heroY", &heroY);
  pc::inspectNumber("murkleCount", &murkleCount);
  pc::inspectNumber("bookCount", &bookCount);
  pc::inspectNumber("bucketCount", &bucketCount);
  pc::inspectNumber("wrongCount", &wrongCount);
  pc::inspectNumber("secretWord", &secretWord);
  pc::inspectNumber("musicGroup", &musicGroup);
  pc::inspectNumber("wordsOffset", [] { return wordsOffset; });
  pc::inspectNumber("score", [] { return score; });
  for (int i = 0; i < kWordCount; ++i)
    pc::inspectText("WordSlots." + std::to_string(i), [i] { return std::string(WordSlots[i].data()); });
}
