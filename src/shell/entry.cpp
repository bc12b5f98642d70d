#include "shell/entry.h"

#include <cstdio>

#include "devices/timer.h"
#include "levels/levels.h"
#include "menus/high_scores.h"
#include "menus/players.h"
#include "menus/save_place.h"
#include "platform/code_page.h"
#include "platform/dos.h"
#include "play/game_loop.h"
#include "records/action_flags.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/resident.h"
#include "records/sprites.h"
#include "shell/command_line.h"
#include "shell/demo_session.h"
#include "shell/shutdown.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "world/world.h"

void resetProgram() {
  resetActionFlags();
  resetTimer();
  resetGameSettings();
  resetPlayers();
  resetHighScores();
  resetSavePlace();
  resetCommandLine();
  resetShutdown();
  resetSplash();
  resetSprites();
  resetResident();
  resetGameLoop();
  resetLevels();
  resetHeroState();
  resetWorld();
}

void inspectProgram() {
  inspectActionFlags();
  inspectTimer();
  inspectGameSettings();
  inspectPlayers();
  inspectCommandLine();
  inspectShutdown();
  inspectSplash();
  inspectLevels();
  inspectGameLoop();
  inspectWorld();
}

void runProgram(const std::vector<std::string>& arguments) {
  inspectProgram();
  std::string error;
  if (!readCommandLine(arguments, error) || !checkSaveDirectory(error)) {
    std::fprintf(stderr, "%s\n", pc::printableText(error).c_str());
    pc::dosExit(2);
  }
  GameSettings.frameDelay = 8;
  if (demoSession.kind != DemoSessionKind::none) runDemoSession();
  startUp();
  gameLoop();
  shutDown();
}
