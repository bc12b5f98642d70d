#include "levels/match_state.h"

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
  revealedFrame = lastFrame = {};
  wrongCount = 0;
  wordBarSlot.fill(kUnmatchedSlot);
}
