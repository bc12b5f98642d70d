#pragma once
// Zibby as every folder sees him: where he stands, which way he faces, his
// jump, his pace, his picture and whether a Murkle or a faller has caught
// him. His movement sets it; the actors, the renderer and the sequences read it.
#include <array>
#include <cstdint>

extern int16_t heroCol;     // his left collision column; he fills heroCol .. heroCol + 2
extern int16_t heroRow;     // the row just below his feet; he fills heroRow - 4 .. heroRow - 1
extern int16_t heroFacing;  // 0 right, 1 left
extern int16_t jumpCount;   // frames since a jump or climb step began; he rises below 9; 16 after a head bump

// Kept by the play loop from frame to frame: frames without a key, and the
// walk steps (-1 when not walking that way, else 0-7).
struct HeroPaceRecord {
  int16_t idle = 3;
  int16_t walkLeft = -1, walkRight = -1;
};
extern HeroPaceRecord heroPace;

extern int16_t heroFrame;   // 0-25: which of the 26 hero pictures is drawn
extern int16_t heroCaught;  // set when he is caught; the level then starts again

// His pictures by walk step.
inline constexpr std::array<int16_t, 8> walkRightFrames = {3, 4, 4, 5, 6, 7, 7, 8};
inline constexpr std::array<int16_t, 8> walkLeftFrames = {13, 14, 14, 15, 16, 17, 17, 18};

struct FacingFrames {
  int16_t jumpStart, rising, landing, falling;
};
// By heroFacing.
inline constexpr std::array<FacingFrames, 2> facingFrames = {{{9, 10, 9, 25}, {19, 20, 19, 24}}};

void resetHeroState();
void inspectHeroState();
