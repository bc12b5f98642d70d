#pragma once
// A demo from the command line instead of the menu: one level played from a
// demo file, played as fast as the machine allows and timed, or the
// player's own play of a level written down as a demo file.
#include <string>

enum class DemoSessionKind { none, play, time, record };

struct DemoSession {
  DemoSessionKind kind = DemoSessionKind::none;
  std::string file;  // a path of the machine the game runs on
  int level = -1;    // counted from 0 as in the demo file names; -1: from the file's name
};

// Set before runProgram; none plays the game as always.
extern DemoSession demoSession;

// The level a demo file's name gives ("lq3.d6" is level 6); -1 when it gives none.
int levelOfDemoName(const std::string& file);

// Before start-up, so that nothing is played for nothing: what is wrong
// with the session's file, or "" when it can be used. A file to play that
// is not where its name points is looked for in the data directory, where
// the episode's own recordings are ("lq3 --play-demo lq3.d6"), and the
// session then names it there. A recording needs its level and a directory
// that can be written.
std::string settleDemoFile(DemoSession& session, const std::string& dataDir);

void resetDemoSession();
void inspectDemoSession();

// Start-up without the player choice and the menu, the session, then the
// normal way out.
[[noreturn]] void runDemoSession();
