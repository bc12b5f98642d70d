#pragma once
// "Easy (ages 4-7)", "Medium (ages 7-10)", "Hard (ages 10 up)": the choice
// takes effect at once on the level in memory.

// Up and Down stop at the ends; E, M and H choose; Enter keeps the cursor's;
// Esc puts back the difficulty there was.
void difficultyScreen();
