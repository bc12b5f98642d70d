#pragma once
// Before the first song: the data directory must hold the files the game
// cannot start without (both libraries, the words, the first level). The
// first one missing ends the program with the message the game gives for it,
// the directory and the file named on the line above.
void checkDataFiles();
