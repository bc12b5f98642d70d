/*
 * Holds the globals that tie a revealed word to its picture, puts them back and registers them by
 * name. The starting values here and those in resetMatchState have to agree.
 */
#include "levels/match_state.h"

#include "platform/inspect.h"

int16_t wrongCount = 0;
std::array<int16_t, 7> wordBarSlot{kUnmatchedSlot, kUnmatchedSlot, kUnmatchedSlot, kUnmatchedSlot,
                                   kUnmatchedSlot, kUnmatchedSlot, kUnmatchedSlot};

int16_t wordActive = 0;
int16_t activeWord = 0;
FrameCell revealedFrame;
FrameCell lastFrame;
int16_t pictureShift = 0;

void resetMatchState() {
  wordActive = activeWord = pictureShift = 0;
  // Empty braces take the member defaults, so both frames become (-1, -1), meaning none, and not
  // cell (0, 0).
  revealedFrame = lastFrame = {};
  wrongCount = 0;
  // Zero would not do, since it is the slot of the first match.
  wordBarSlot.fill(kUnmatchedSlot);
}

void inspectMatchState() {
  pc::inspectNumber("wordActive", &wordActive);
  pc::inspectNumber("activeWord", &activeWord);
  pc::inspectNumber("revealedFrame.column", &revealedFrame.column);
  pc::inspectNumber("revealedFrame.row", &revealedFrame.row);
  pc::inspectNumber("lastFrame.column", &lastFrame.column);
  pc::inspectNumber("lastFrame.row", &lastFrame.row);
  pc::inspectNumber("pictureShift", &pictureShift);
  pc::inspectNumber("wrongCount", &wrongCount);
  pc::inspectNumbers("wordBarSlot", wordBarSlot);
}
