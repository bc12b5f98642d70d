/*
 * Defines the values that describe the current level: its size, pictures, exit, entry, view and
 * hero position. They are plain globals that other code reads and writes directly. The reset
 * function repeats the starting values by hand, and the inspect function lists the variables by
 * address.
 */
#include "records/level_state.h"

#include "platform/inspect.h"

int16_t levelIndex = 0;
// No level has index -1, so nothing counts as loaded at program start.
int16_t loadedLevel = -1;
int16_t firstLoad = 1;
int16_t musicGroup = 0;
int16_t levelWidth = 0, levelHeight = 0;
int16_t backgroundColour = 16;
int16_t backPicture = 0, dropPicture = 0;
int16_t exitColumn = 0, exitRow = 0;
int16_t entryColumn = 0, entryRow = 0;
int16_t scrollX = 0, scrollY = 0;
int16_t heroX = 0, heroY = 0;
int16_t startScrollX = 0, startScrollY = 0, startHeroX = 0, startHeroY = 0;

// These values must match the initializers above. Those that are not zero are loadedLevel at -1,
// firstLoad at 1 and backgroundColour at 16, where 0 would name a real colour instead of none.
void resetLevelState() {
  levelIndex = 0;
  loadedLevel = -1;
  firstLoad = 1;
  musicGroup = 0;
  levelWidth = levelHeight = 0;
  backgroundColour = 16;
  backPicture = dropPicture = 0;
  exitColumn = exitRow = entryColumn = entryRow = 0;
  scrollX = scrollY = heroX = heroY = 0;
  startScrollX = startScrollY = startHeroX = startHeroY = 0;
}

void inspectLevelState() {
  struct Field {
    const char* name;
    const int16_t* value;
  };
  // The first entry spells out Field so that the list's type can be deduced; the others can then
  // be plain braces. The list lives only for this loop, but the names are literals and the
  // addresses belong to globals, so both outlast it.
  for (const Field& field : {Field{"levelIndex", &levelIndex},
                             {"loadedLevel", &loadedLevel},
                             {"firstLoad", &firstLoad},
                             {"musicGroup", &musicGroup},
                             {"levelWidth", &levelWidth},
                             {"levelHeight", &levelHeight},
                             {"backgroundColour", &backgroundColour},
                             {"backPicture", &backPicture},
                             {"dropPicture", &dropPicture},
                             {"exitColumn", &exitColumn},
                             {"exitRow", &exitRow},
                             {"entryColumn", &entryColumn},
                             {"entryRow", &entryRow},
                             {"scrollX", &scrollX},
                             {"scrollY", &scrollY},
                             {"heroX", &heroX},
                             {"heroY", &heroY},
                             {"startScrollX", &startScrollX},
                             {"startScrollY", &startScrollY},
                             {"startHeroX", &startHeroX},
                             {"startHeroY", &startHeroY}})
    pc::inspectNumber(field.name, field.value);
}
