/*
 * Passes reset and inspect on to the parts of this area; spoken words and pronunciations are reset
 * but show nothing for inspection, so the two lists differ on purpose of content.
 */
#include "levels/levels.h"

#include "levels/difficulty.h"
#include "levels/match_state.h"
#include "levels/pronunciations.h"
#include "levels/score.h"
#include "levels/secret_word.h"
#include "levels/spoken_words.h"
#include "levels/touch_frames.h"
#include "levels/words.h"

void resetLevels() {
  resetWords();
  resetMatchState();
  resetScore();
  resetDifficulty();
  resetSecretWord();
  resetTouchFrames();
  resetSpokenWords();
  resetPronunciations();
}

void inspectLevels() {
  inspectWords();
  inspectMatchState();
  inspectScore();
  inspectDifficulty();
  inspectSecretWord();
  inspectTouchFrames();
}
