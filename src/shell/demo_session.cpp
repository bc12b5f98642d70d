/*
 * Runs one demo from the command line, in place of the menu and the game loop. settleDemoFile
 * checks the file beforehand and may change session.file; runDemoSession then loads the resident
 * data and plays, times or records the level. Playing and recording share the demo input buffer: a
 * file is read into it before playRecordedDemo, or written from it afterwards. Every path of
 * runDemoSession ends in shutDown.
 */
#include "shell/demo_session.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "kits/graphics/graphics.h"
#include "menus/hero_figure.h"
#include "platform/inspect.h"
#include "play/demo_playback.h"
#include "play/demo_run.h"
#include "records/demo_mode.h"
#include "records/game_settings.h"
#include "records/play_state.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "shell/shutdown.h"
#include "shell/splash.h"
#include "shell/startup.h"

DemoSession demoSession;

namespace {

constexpr int16_t kStoryOver = 8;  // past the closing picture: the story steps do nothing
constexpr int kLevels = 20;

// The file's bytes, at most the buffer's; what the file does not fill ends
// the recording, so a short or empty file stops where it stops.
bool readDemoFile(const std::string& file) {
  uint8_t* input = demoInput();
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  in.read(reinterpret_cast<char*>(input), kDemoInputSize);
  // A file shorter than the buffer sets the fail and end flags, which is no error here; only bad
  // means that the reading itself broke.
  if (in.bad()) return false;
  markDemoEnd(input, static_cast<int>(in.gcount()));
  return true;
}

// Through a temporary file renamed over the old one, so a failed write
// leaves the old recording whole.
bool writeDemoFile(const std::string& file, int frames) {
  uint8_t* input = demoInput();
  // The end mark takes one byte after the frames, so frames has to be below kDemoInputSize, and
  // frames + 1 bytes are written.
  input[frames] = kDemoEnd;
  const std::string temporary = file + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(input), frames + 1);
    if (!out.flush()) return false;
  }
  // The inner block has closed the stream by now, so the temporary file is complete before it
  // takes the old one's name.
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

void stopWith(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  setErrorText(text.c_str());
  shutDown();
}

}  // namespace

void resetDemoSession() { demoSession = DemoSession{}; }

void inspectDemoSession() {
  pc::inspectNumber("demoSession.kind", [] { return static_cast<long long>(demoSession.kind); });
  pc::inspectText("demoSession.file", [] { return demoSession.file; });
  pc::inspectNumber("demoSession.level", [] { return demoSession.level; });
}

// Takes one or two digits after the last .d: lq3.d6 gives 6 and lq3.d19 gives 19, while lq3.d20 is
// past the last level and lq3.d100 is too long, so both give -1.
int levelOfDemoName(const std::string& file) {
  const std::string name = std::filesystem::path(file).filename().string();
  const std::size_t mark = name.rfind(".d");
  if (mark == std::string::npos || mark + 2 >= name.size() || name.size() - mark > 4) return -1;
  int level = 0;
  for (std::size_t i = mark + 2; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return -1;
    level = level * 10 + (name[i] - '0');
  }
  return level < kLevels ? level : -1;
}

std::string settleDemoFile(DemoSession& session, const std::string& dataDir) {
  namespace fs = std::filesystem;
  if (session.kind == DemoSessionKind::none) return "";
  std::error_code error;
  if (session.level < 0 && levelOfDemoName(session.file) < 0)
    return "Which level is " + session.file + " for? Name it with --demo-level 0-19.";
  const fs::path given(session.file);
  if (session.kind == DemoSessionKind::record) {
    const fs::path folder = given.has_parent_path() ? given.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, error)) return "Cannot write the demo file " + session.file + ": no such directory";
    if (fs::is_directory(given, error)) return "Cannot write the demo file " + session.file + ": it is a directory";
    if (access(folder.c_str(), W_OK | X_OK) != 0)
      return "Cannot write the demo file " + session.file + ": the directory cannot be written";
    return "";
  }
  const fs::path shipped = fs::path(dataDir) / given;
  // Only a relative name that is not found as given is tried in the data directory. The last part
  // of the path stays the same, so levelOfDemoName still gives the same level.
  if (!fs::exists(given, error) && given.is_relative() && fs::exists(shipped, error)) session.file = shipped.string();
  if (!fs::exists(session.file, error)) return "Cannot read the demo file " + session.file + ": no such file";
  if (!fs::is_regular_file(session.file, error))
    return "Cannot read the demo file " + session.file + ": not a regular file";
  return "";
}

void runDemoSession() {
  const DemoSession session = demoSession;
  const int level = session.level >= 0 ? session.level : levelOfDemoName(session.file);
  loadResidentData(StartPictures::skipped);
  storyState = kStoryOver;
  loadHeroFigure();
  drawnPage = static_cast<int16_t>(gfx::shownPage());
  // settleDemoFile lets a level given outright pass unchecked, so the range is tested here before
  // the level reaches playRecordedDemo.
  if (level < 0 || level >= kLevels)
    stopWith("Which level is " + session.file + " for? Name it with --demo-level 0-19.");
  if (session.kind == DemoSessionKind::record) {
    // An all-zero start keeps earlier input out of the recording.
    std::fill(demoInput(), demoInput() + kDemoInputSize, 0);
    demoRecording = 1;
    playRecordedDemo(static_cast<int16_t>(level));
    demoRecording = 0;
    const int frames = demoFramesRecorded();
    if (!writeDemoFile(session.file, frames)) stopWith("Cannot write the demo file " + session.file);
    std::printf("%d frames of level %d written to %s\n", frames, level, session.file.c_str());
    shutDown();
  }
  if (!readDemoFile(session.file)) stopWith("Cannot read the demo file " + session.file);
  const bool timed = session.kind == DemoSessionKind::time;
  // Replaces the delay of 8 that runProgram has set, so that a timed run is not held back between
  // frames.
  if (timed) GameSettings.frameDelay = 0;
  setDemoTimed(timed);
  playRecordedDemo(static_cast<int16_t>(level));
  setDemoTimed(false);
  const DemoStopwatch timing = demoStopwatch();
  // 600 frames in 2 s print as 300 a second; a time of 0 prints 0 instead of being divided by.
  if (timed)
    std::printf("%s: %d frames in %.3f s, %.0f frames a second\n", session.file.c_str(), timing.frames, timing.seconds,
                timing.seconds > 0 ? timing.frames / timing.seconds : 0.0);
  shutDown();
}
