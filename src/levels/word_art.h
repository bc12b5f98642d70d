#pragma once
// The word pictures and boxes of the level: on page 4 for play, and copied
// onto the help picture of page 6 as the level's word list.

// Page 4: the two 24x24 pictures of word i at (24i, 0) and (24i, 24), and
// its 72x18 word box; page 6: the first picture and the box of every word.
void loadWordArt();
