#pragma once
// The modern command-line options, taken out before the program's own
// DOS-style arguments are parsed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"

namespace pc {

struct HostOptions {
  bool headless = false;
  std::string dataDir;       // --data DIR
  std::string scriptFile;    // --script FILE (headless)
  int64_t maxTicks = -1;     // --max-ticks N (headless)
  std::string audioOut;      // --audio-out FILE.wav (headless)
  std::string traceFile;     // --trace FILE (headless)
  int scale = 0;             // --scale N, 0 = fit the window
  bool fullscreen = false;   // --fullscreen
  bool noAspect = false;     // --no-aspect
  bool noMusic = false;      // --no-music
  bool audioReport = false;  // --audio-report
  bool speak = false;        // --speak: the PC has a speech device
  // Desktop: the game holds while its window is not the focused one.
  bool pauseUnfocused = false;  // --pause-unfocused
  std::string programName;      // "lq3" or "lq2": names the screenshots
};

// A demo from the command line instead of the game (the shell plays it).
struct DemoOptions {
  std::string play, time, record;  // --play-demo, --time-demo, --record-demo FILE: at most one
  int level = -1;                  // --demo-level N, 0-19; -1: from the file's name
};

struct CommandLine {
  HostOptions host;
  DemoOptions demo;
  std::vector<std::string> dosArguments;  // argv[0] first, then the DOS-style words
  bool help = false;                      // --help: print commandLineHelp(), exit code 0
  bool version = false;                   // --version: print the version, exit code 0
  std::string error;                      // non-empty: print it, exit code 2
};

CommandLine parseCommandLine(int argc, const char* const* argv);
std::string commandLineHelp();

}  // namespace pc
