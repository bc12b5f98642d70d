/*
 * Ties the program's parts together, with one way to run them and one to put them back to the
 * start. runProgram goes from arguments to options, then either to a demo session or to startUp,
 * gameLoop and shutDown. resetEverything clears the kits and the machine, resets the program and
 * registers its values again.
 */
#include "shell/entry.h"

#include <cstdio>

#include "devices/speaker.h"
#include "devices/timer.h"
#include "kits/graphics/graphics_state.h"
#include "kits/sound/sound_kit.h"
#include "levels/levels.h"
#include "menus/high_scores.h"
#include "menus/main_menu.h"
#include "menus/players.h"
#include "menus/save_place.h"
#include "music/music.h"
#include "platform/code_page.h"
#include "platform/dos.h"
#include "platform/inspect.h"
#include "platform/machine.h"
#include "play/game_loop.h"
#include "records/game_settings.h"
#include "records/records.h"
#include "shell/command_line.h"
#include "shell/demo_session.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "world/world.h"

// Folder by folder, lowest first; each folder resets its own files.
void resetProgram() {
  resetRecords();
  resetTimer();
  resetSpeaker();
  resetMusic();
  resetLevels();
  resetWorld();
  resetPlayers();
  resetMainMenu();
  resetHighScores();
  resetSavePlace();
  resetCommandLine();
  // Sets the kind back to none, so a caller that wants a demo has to fill demoSession after the
  // reset.
  resetDemoSession();
  resetShutdown();
}

// clearInspect goes first and inspectProgram last, so old names are dropped before the current
// ones are registered.
void resetEverything() {
  pc::clearInspect();
  removeSoundKit();
  pc::resetMachine();
  gfx::resetGraphicsKit();
  resetProgram();
  inspectProgram();
}

void inspectProgram() {
  inspectRecords();
  inspectTimer();
  inspectLevels();
  inspectWorld();
  inspectPlayers();
  inspectMainMenu();
  inspectHighScores();
  inspectCommandLine();
  inspectDemoSession();
  inspectShutdown();
}

void runProgram(const std::vector<std::string>& arguments) {
  inspectProgram();
  std::string error;
  if (!readCommandLine(arguments, error) || !checkSaveDirectory(error)) {
    std::fprintf(stderr, "%s\n", pc::printableText(error).c_str());
    pc::dosExit(2);
  }
  // Has to precede runDemoSession, which sets the delay to 0 for a timed demo.
  GameSettings.frameDelay = 8;
  if (demoSession.kind != DemoSessionKind::none) runDemoSession();
  startUp();
  gameLoop();
  shutDown();
}
