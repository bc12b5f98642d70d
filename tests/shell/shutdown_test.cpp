/*
 * Calls shutDown directly, from the state start-up leaves, and checks that the machine is handed
 * back as it was found, with the notice on the screen. SetUp builds that state, noting the BIOS
 * handlers before the game's own go in. A test then sets an error text or not, ends the program
 * through shutDownNow and finishes with expectPutBack. An error text makes shutdown prompt and
 * wait for a key or for the window to close. The last test needs no machine and checks the error
 * text's length limit.
 */
#include "shell/shutdown.h"

#include "devices/keyboard.h"
#include "devices/speaker.h"
#include "devices/timer.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/interrupts.h"
#include "platform/ports.h"
#include "platform/wait.h"
#include "program_fixture.h"
#include "records/action_flags.h"
#include "records/episode.h"
#include "shell/command_line.h"
#include "shell/notice.h"

namespace {

// The program as start-up leaves it: both handlers in, graphics mode, a
// note playing, the user's colours kept.
class ShutdownTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // Yellow on blue, not the usual grey on black, so that a shutdown which merely set the default
    // colours would fail expectPutBack.
    pc::biosSetTextAttribute(0x1E);
    pc::biosWriteCharacter('>');
    pc::biosSetCursor(0, 0);
    std::string error;
    ASSERT_TRUE(readCommandLine({"lq3"}, error));
    // Read before installTimer and installKeyboard replace them; later these would be the game's
    // handlers and the comparison would mean nothing.
    biosTimer = pc::getVector(pc::kTimerVector);
    biosKeyboard = pc::getVector(pc::kKeyboardVector);
    saveStartupVectors();
    installTimer(kGameTimerDivisor);
    installKeyboard();
    pc::biosSetVideoMode(pc::kEgaVideoMode);
    startEffect(caughtEffect);
    for (int i = 0; i < 5; ++i) pc::waitForInterrupt();
    // Any value but 0 will do here: expectPutBack looks for 0, which must then be shutdown's
    // doing.
    pc::dosSetAllocationStrategy(2);
  }
  int shutDownNow() {
    int code = -1;
    ::testing::internal::CaptureStdout();
    try {
      shutDown();
    } catch (const ProgramExit& exit) {
      code = exit.code;
    }
    output = ::testing::internal::GetCapturedStdout();
    return code;
  }
  void expectPutBack() {
    EXPECT_EQ(pc::getVector(pc::kTimerVector), biosTimer);
    EXPECT_EQ(pc::getVector(pc::kKeyboardVector), biosKeyboard);
    // Bits 0 and 1 of port 0x61 are the timer gate and the speaker's data line; both are clear
    // when the speaker is silent.
    EXPECT_EQ(pc::inp(0x61) & 3, 0);
    EXPECT_EQ(pc::biosVideoMode(), pc::kTextVideoMode);
    EXPECT_EQ(pc::dosAllocationStrategy(), 0);
    EXPECT_FALSE(pc::biosKeyWaiting());
    EXPECT_EQ(pc::display().cursorRow, 24);
    EXPECT_EQ(pc::display().cursorColumn, 0);
    EXPECT_EQ(pc::display().textAttribute, 0x1E);
    const uint8_t* notice = episode().notice;
    for (int cell = 0; cell < 80 * kNoticeRows; ++cell) {
      // ASSERT leaves this function at the first wrong cell, so one shifted row does not print
      // hundreds of failures.
      ASSERT_EQ(pc::display().text[cell].character, notice[2 * cell]) << cell;
      ASSERT_EQ(pc::display().text[cell].attribute, notice[2 * cell + 1]) << cell;
    }
  }
  pc::InterruptHandler biosTimer = nullptr, biosKeyboard = nullptr;
};

TEST_F(ShutdownTest, WithoutAMessageTheNoticeComesAtOnce) {
  double start = exitSeconds();
  ASSERT_EQ(shutDownNow(), 0);
  EXPECT_EQ(output, noticeForTerminal(episode().notice, false));
  EXPECT_LT(exitSeconds() - start, 0.1);
  expectPutBack();
}

TEST_F(ShutdownTest, AMessageWaitsForAKeyThroughTheBios) {
  setErrorText("Cannot find WORDS file");
  host.pressAt(exitSeconds() + 3.0, "Space");
  ASSERT_EQ(shutDownNow(), 0);
  EXPECT_EQ(output, "Cannot find WORDS file\nPress any key\n" + noticeForTerminal(episode().notice, false));
  EXPECT_GE(exitSeconds(), 3.0);
  expectPutBack();
}

TEST_F(ShutdownTest, KeysTypedDuringTheGameAreNotTakenForTheAnswer) {
  setErrorText("Cannot find WORDS file");
  for (const char* key : {"A", "B", "C"}) {
    pc::pushKey(key, true);
    pc::pushKey(key, false);
  }
  for (int i = 0; i < 12; ++i) pc::waitForInterrupt();  // all seen by the game's handler
  // 0x2E is the scan code of C, the last key pushed, so the handler has got through the earlier
  // ones.
  EXPECT_EQ(ActionFlags.lastScanCode, 0x2E);
  host.pressAt(exitSeconds() + 2.0, "Return");
  ASSERT_EQ(shutDownNow(), 0);
  EXPECT_GE(exitSeconds(), 2.0);
  expectPutBack();
}

TEST_F(ShutdownTest, ClosingTheWindowAtThePromptEndsIt) {
  setErrorText("Cannot find WORDS file");
  // One second from now, the clock running at 1193182 ticks a second; no key is queued, so only
  // the closing can end the wait.
  host.closeAt = host.clock + 1193182;
  ASSERT_EQ(shutDownNow(), 0);
  EXPECT_EQ(output, "Cannot find WORDS file\nPress any key\n" + noticeForTerminal(episode().notice, false));
  expectPutBack();
}

TEST(ErrorText, KeepsItsEightyCharacters) {
  setErrorText("Cannot find the library file.  Please re-install program.");
  // Appending puts no separator in, so the two names run together at the end of the message.
  appendErrorText("lq3.1");
  appendErrorText("lq3.2");
  EXPECT_STREQ(ErrorText, "Cannot find the library file.  Please re-install program.lq3.1lq3.2");
  setErrorText(std::string(100, 'x').c_str());
  EXPECT_EQ(std::string(ErrorText), std::string(80, 'x'));
  // The text is already full, so nothing of this may be added.
  appendErrorText("more");
  EXPECT_EQ(std::string(ErrorText), std::string(80, 'x'));
}

}  // namespace
