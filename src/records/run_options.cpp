/*
 * Keeps the command line's choices as globals that start empty or 0, with one routine to restore
 * that and one to list them in the state dump.
 */
#include "records/run_options.h"

#include <string>

#include "platform/inspect.h"

char saveDir[kSaveDirMax + 1] = "";
int16_t debugMode = 0;
int16_t forceEga = 0;

void resetRunOptions() {
  saveDir[0] = '\0';
  debugMode = 0;
  forceEga = 0;
}

void inspectRunOptions() {
  pc::inspectText("saveDir", [] { return std::string(saveDir); });
  pc::inspectNumber("debugMode", &debugMode);
  pc::inspectNumber("forceEga", &forceEga);
}
