/*
 * Covers the DOS calls that deal with the process as a whole: standard output, exit, starting
 * another program and the time of day. Exit and exec do not return when they succeed, so the tests
 * catch the one with a throwing hook and run the other in a forked child.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "dos_fixture.h"
#include "platform/bios.h"
#include "platform/display.h"
#include "platform/machine.h"
#include "shell/entry.h"
#include "silent_host.h"

namespace {

class DosProcess : public DosDirectory {
 protected:
  void SetUp() override {
    DosDirectory::SetUp();
    resetEverything();
  }
  // The host is a local of the test body and already gone here, so it is uninstalled before the
  // base class resets the machine.
  void TearDown() override {
    pc::setExitHook(nullptr);
    pc::installHost(nullptr);
    DosDirectory::TearDown();
  }
};

std::string screenRow(int row) {
  std::string text;
  for (int column = 0; column < pc::kTextColumns; ++column)
    text += static_cast<char>(pc::display().text[row * pc::kTextColumns + column].character);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST_F(DosProcess, StandardOutputGoesToTheTextScreenAndTheTerminal) {
  testing::internal::CaptureStdout();
  const std::string first = "Do not detect EGA video.\n";
  pc::dosWriteStdout(first.data(), first.size());
  const std::string second = "    LQ3 E   <enter>\r\nPress any key\r\n";
  EXPECT_EQ(pc::dosWrite(1, second.data(), static_cast<int>(second.size())), static_cast<int>(second.size()));
  // The terminal gets plain line feeds; the carriage returns go to the screen only.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Do not detect EGA video.\n    LQ3 E   <enter>\nPress any key\n");

  EXPECT_EQ(screenRow(0), "Do not detect EGA video.");
  EXPECT_EQ(screenRow(1), "    LQ3 E   <enter>");
  EXPECT_EQ(screenRow(2), "Press any key");
  EXPECT_EQ(pc::display().cursorRow, 3);
  EXPECT_EQ(pc::display().cursorColumn, 0);  // a lone line feed also went back to column 1
}

// Thrown by the exit hook to get control back from dosExit() without ending the test process.
struct Exited {
  int code;
};

class FinishingHost : public SilentHost {
 public:
  void finish() override { finished = true; }
  bool finished = false;
};

TEST_F(DosProcess, ExitLetsTheHostFinishFirst) {
  FinishingHost host;
  pc::installHost(&host);
  pc::setExitHook([](int code) { throw Exited{code}; });
  try {
    pc::dosExit(255);
    FAIL() << "dosExit returned";
  } catch (const Exited& exited) {
    EXPECT_EQ(exited.code, 255);
  }
  // The throw left dosExit() at the hook, so a true flag means finish() had run before it.
  EXPECT_TRUE(host.finished);
}

TEST_F(DosProcess, ExecReplacesTheProgramWithTheEnvironment) {
  // The script ends with 7 only if it sees the variable set below; any other outcome gives a
  // different status.
  writeFile("MENU.EXE", "#!/bin/sh\n[ \"$LQ_LAUNCHER_TEST\" = here ] && exit 7\nexit 1\n");
  ASSERT_EQ(::chmod(path("MENU.EXE").c_str(), 0755), 0);
  ::setenv("LQ_LAUNCHER_TEST", "here", 1);
  // Lower case and backslashes, so the name must also be mapped to MENU.EXE on the host.
  const std::string dosName = "c:" + root_ + "\\menu.exe";
  // A successful exec replaces the calling process, so it is done in a child. Status 99 there
  // would mean that dosExec() came back.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    pc::dosExec(dosName.c_str(), "\\menu.exe");
    ::_exit(99);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::unsetenv("LQ_LAUNCHER_TEST");
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7);

  pc::dosExec("\\no such directory\\menu.exe", "\\menu.exe");  // returns: it cannot be done
  // Written without execute permission, so the host refuses to run it.
  writeFile("lq3.1", "a library, not a program");
  pc::dosExec("lq3.1", "lq3.1");  // nor with a file that is no program
}

TEST_F(DosProcess, TimeOfDayComesFromTheBiosTicks) {
  struct Case {
    int hour, minute, second;
  };
  for (const Case c : {Case{0, 0, 0}, Case{13, 45, 30}, Case{23, 59, 59}}) {
    pc::biosSetPowerOnTime(c.hour, c.minute, c.second);
    const pc::DosTime time = pc::dosTimeOfDay();
    EXPECT_EQ(time.hour, c.hour);
    EXPECT_EQ(time.minute, c.minute);
    EXPECT_EQ(time.second, c.second);
    // The BIOS clock ticks about 18.2 times a second, some 5.5 hundredths apart.
    EXPECT_LT(time.hundredths, 6);  // within the tick the count was rounded up to
  }
  pc::biosSetPowerOnTime(0, 0, 0);
}

}  // namespace
