#pragma once
// The episode's high-score table: read once at start-up, written whenever a
// score enters it, shown from the menu.
#include "menus/high_score_table.h"

extern HighScoreList HighScoreTable;

// Reads the file, or makes it empty when there is none.
void loadHighScores();
// Enters the current score under the player's name (end of the episode and
// shutdown). A file that cannot be written leaves "Problem writing high
// scores to disk" in ErrorText, unless a fatal message is already there.
void recordHighScore();
// The table on the shown page; returns after a key.
void showHighScores();

void resetHighScores();
void inspectHighScores();
