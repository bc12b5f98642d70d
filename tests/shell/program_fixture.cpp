#include "program_fixture.h"

#include "kits/graphics/graphics_state.h"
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
  resetProgram();
  gfx::resetGraphicsKit();
  pc::setExitHook(throwExit);
  folder.reset();  // a test that sets up again gets the same folder afresh
  folder = std::make_unique<lqtest::TempFolder>();
  directory = folder->path().string();
  pc::setDosCurrentDirectory(directory);
  shown.clear();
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
  host.pressAt(seconds + 1.0, "Q");
}

std::string ProgramTest::textRow(int row) const {
  std::string text;
  for (int column = 0; column < pc::kTextColumns; ++column)
    text += static_cast<char>(pc::display().text[row * pc::kTextColumns + column].character);
  return text;
}
