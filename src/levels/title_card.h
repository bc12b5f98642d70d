#pragma once
// The level's title card on the shown page.

// Its number and name from the episode's LevelTitles; waits for 300 ticks
// or a key only while firstLoad is set, and clears it.
void showTitleCard();
