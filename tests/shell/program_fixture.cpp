/*
 * Runs the program inside the test process and records what it showed. SetUp powers the machine
 * on, turns the program's exit into a thrown ProgramExit and hooks the host's waits; run() starts
 * the program and catches the throw as the exit code. The wait hook fills `shown`, which
 * firstShowing searches afterwards. Key presses are queued on the host before run(), since it
 * comes back only when the program is over.
 */
#include "program_fixture.h"

#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/interrupts.h"
#include "shell/entry.h"
#include "shell/splash.h"

namespace {

void throwExit(int code) { throw ProgramExit{code}; }

}  // namespace

void ProgramTest::SetUp() {
  powerOn(host);
  pc::setExitHook(throwExit);
  folder.reset();  // a test that sets up again gets the same folder afresh
  // Without the reset above, this assignment would make the new folder before the old one was
  // removed.
  folder = std::make_unique<lqtest::TempFolder>();
  directory = folder->path().string();
  pc::setDosCurrentDirectory(directory);
  shown.clear();
  host.closeAt = 900 * pc::kPitHz;  // a run that waits for keys nobody types still ends
  host.onWait = [this](const pc::DisplayMemory& memory, uint64_t clock) {
    Shown now{static_cast<double>(clock) / 1193182.0,
              pc::biosTickCount() / pc::kBiosTicksPerSecond,
              memory.shownPage,
              memory.pages[memory.shownPage][100 * pc::kScreenWidth + 100],
              storyState,
              {},
              memory.videoMode};
    std::copy(memory.palette.begin(), memory.palette.end(), now.palette.begin());
    if (!shown.empty()) {
      const Shown& last = shown.back();
      // The two times are left out of the comparison; they move on between waits, and with them
      // nearly every wait would be recorded.
      if (last.page == now.page && last.pixel == now.pixel && last.storyState == now.storyState &&
          last.palette == now.palette && last.videoMode == now.videoMode)
        return;
    }
    shown.push_back(now);
  };
}

void ProgramTest::TearDown() {
  pc::setExitHook(nullptr);
  host.onWait = nullptr;
  folder.reset();
}

int ProgramTest::run(const std::vector<std::string>& words) {
  std::vector<std::string> arguments = {"lq3"};
  arguments.insert(arguments.end(), words.begin(), words.end());
  // Stays -1 if runProgram returns without going through the exit hook.
  int code = -1;
  ::testing::internal::CaptureStdout();
  try {
    runProgram(arguments);
  } catch (const ProgramExit& exit) {
    code = exit.code;
  }
  output = ::testing::internal::GetCapturedStdout();
  return code;
}

int ProgramTest::firstShowing(int page, int pixel, int from) const {
  for (int i = from; i < static_cast<int>(shown.size()); ++i)
    if (shown[i].page == page && shown[i].pixel == pixel && shown[i].videoMode == pc::kEgaVideoMode) return i;
  return -1;
}

void ProgramTest::quitAt(double seconds) {
  host.pressAt(seconds, "Q");
  host.pressAt(seconds + 0.5, "Return");
  host.pressAt(seconds + 1.0, "Q");
}

void ProgramTest::typeAt(double seconds, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    host.pressAt(seconds, key);
    seconds += 0.2;
  }
}

void ProgramTest::newPlayerAt(double seconds, const std::string& name) {
  std::vector<std::string> keys;
  // toupper needs a value in unsigned char range; a negative char would be undefined behaviour.
  for (char c : name) keys.emplace_back(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  // With typeAt's spacing, "Ann" at 35.0 s sends its last key, Escape, at 36.0 s.
  keys.insert(keys.end(), {"Return", "Return", "Escape"});
  typeAt(seconds, keys);
}

std::string ProgramTest::textRow(int row) const {
  std::string text;
  for (int column = 0; column < pc::kTextColumns; ++column)
    text += static_cast<char>(pc::display().text[row * pc::kTextColumns + column].character);
  return text;
}
