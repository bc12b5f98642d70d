#pragma once
// What the matching of words and pictures keeps beyond a level start.
#include <array>
#include <cstdint>

constexpr int16_t kUnmatchedSlot = 9;

// A frame by its anchor cell; column -1 for none.
struct FrameCell {
  int16_t column = -1, row = -1;
  bool operator==(const FrameCell&) const = default;
};

extern int16_t wordActive;       // a revealed word waits for its picture
extern int16_t activeWord;       // 0-6: the revealed word
extern FrameCell revealedFrame;  // the frame that revealed it
extern FrameCell lastFrame;      // the frame touched last
extern int16_t pictureShift;     // the frame with code c shows the picture of word (c + pictureShift) mod 7

extern int16_t wrongCount;                  // wrong pictures bumped since the words were read
extern std::array<int16_t, 7> wordBarSlot;  // status-bar slot of each word's matched picture

void resetMatchState();
void inspectMatchState();
