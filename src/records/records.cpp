/*
 * Gathers the records' reset and inspect functions into two calls. A new record with such
 * functions has to be added to both lists.
 */
#include "records/records.h"

#include "records/action_flags.h"
#include "records/demo_mode.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/play_state.h"
#include "records/random_numbers.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "records/run_options.h"
#include "records/sprites.h"
#include "records/story_clock.h"

// This leaves the random generator at 0, so a seed set earlier is lost. resetCarriedActors is not
// needed here, because resetLevelTables already restores the timers and faller states.
void resetRecords() {
  resetActionFlags();
  resetDemoMode();
  resetGameSettings();
  resetHeroState();
  resetLevelState();
  resetLevelTables();
  resetPlayState();
  resetRandomNumbers();
  resetRenderState();
  resetResident();
  resetRunOptions();
  resetSprites();
  resetStoryClock();
}

void inspectRecords() {
  inspectActionFlags();
  inspectDemoMode();
  inspectGameSettings();
  inspectHeroState();
  inspectLevelState();
  inspectLevelTables();
  inspectPlayState();
  inspectRandomNumbers();
  inspectRenderState();
  inspectResident();
  inspectRunOptions();
  inspectSprites();
  inspectStoryClock();
}
