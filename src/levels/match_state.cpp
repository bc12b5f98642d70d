#include "levels/match_state.h"

int16_t wrongCount = 0;
std::array<int16_t, 7> wordBarSlot{kUnmatchedSlot, kUnmatchedSlot, kUnmatchedSlot, kUnmatchedSlot,
                                   kUnmatchedSlot, kUnmatchedSlot, kUnmatchedSlot};

void resetMatchState() {
  wrongCount = 0;
  wordBarSlot.fill(kUnmatchedSlot);
}
