#pragma once
// Zibby leaves through the open exit.

// The exit's five pictures over him, with "500" and "Bonus #2" when no
// slime was poured in the level; then the next level is due. Gives false
// when the play loop is to return (a demo ends with its level).
bool exitSequence();

// Whether the hero at (column, row) stands in the exit: on its bottom line,
// in its first column or one to the left.
bool standsInExit(int column, int row);
