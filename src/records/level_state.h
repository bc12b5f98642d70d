#pragma once
// What the loader keeps of the level beside its grids and tables: size,
// pictures, exit and entry, the view and the hero's start.
#include <cstdint>

extern int16_t levelIndex;   // the level being played, from 0
extern int16_t loadedLevel;  // the level whose file was read last; -1 for none
extern int16_t firstLoad;    // 1 until the first title card has waited
extern int16_t musicGroup;   // level number mod 3 of the song last started

extern int16_t levelWidth, levelHeight;   // cells
extern int16_t backgroundColour;          // 16 or more: none
extern int16_t backPicture, dropPicture;  // the tile sheet and backdrop numbers; backdrop 0 is none
extern int16_t exitColumn, exitRow;       // cells
extern int16_t entryColumn, entryRow;     // where the level-start marker is drawn, cells

extern int16_t scrollX, scrollY;  // the view's top-left cell
extern int16_t heroX, heroY;      // screen pixels: the hero's left edge and feet line

// Taken at a first load, put back at every re-entry.
extern int16_t startScrollX, startScrollY, startHeroX, startHeroY;

void resetLevelState();
void inspectLevelState();
