#pragma once
// Zibby's movement: whole cells, one step a game frame, against the level's
// CellGrid, where only Solid and Ladder cells matter; and his picture.
#include <cstdint>

constexpr uint8_t kSolidCell = 's';
constexpr uint8_t kLadderCell = 't';

// The cell code the hero's rules read; outside the grid there is nothing.
uint8_t heroCell(int column, int row);

// One frame of movement from the held movement flags. Gives false when he
// stood on ground with the level won: the level-complete sequence ran
// instead, and the frame ends there.
bool moveHero();
