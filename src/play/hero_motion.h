#pragma once
// Zibby's movement: whole cells, one step a game frame, against the level's
// CellGrid, where only Solid and Ladder cells matter; and his picture.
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

constexpr uint8_t kSolidCell = 's';
constexpr uint8_t kLadderCell = 't';

inline constexpr std::array<int16_t, 8> walkRightFrames = {3, 4, 4, 5, 6, 7, 7, 8};
inline constexpr std::array<int16_t, 8> walkLeftFrames = {13, 14, 14, 15, 16, 17, 17, 18};

struct FacingFrames {
  int16_t jumpStart, rising, landing, falling;
};
// By heroFacing.
inline constexpr std::array<FacingFrames, 2> facingFrames = {{{9, 10, 9, 25}, {19, 20, 19, 24}}};

// The cell code the hero's rules read; outside the grid there is nothing.
uint8_t heroCell(int column, int row);

// One frame of movement from the held movement flags. Gives false when he
// stood on ground with the level won: the level-complete sequence ran
// instead, and the frame ends there.
bool moveHero();

void resetHeroMotion();
