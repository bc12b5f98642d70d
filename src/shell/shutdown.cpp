/*
 * Ends the program along one path. shutDown saves the player and the score, gives back what
 * start-up took over, shows a waiting message and hands on to leave, which exits. ErrorText is the
 * state they share: callers fill it before shutDown, and an empty one means no message and no key
 * wait. saveStartupVectors has to run first, because shutDown puts back the vector kept there.
 */
#include "shell/shutdown.h"

#include <algorithm>
#include <cstring>

#include "kits/graphics/graphics.h"
#include "menus/high_scores.h"
#include "menus/players.h"
#include "music/music.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/inspect.h"
#include "platform/interrupts.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "shell/command_line.h"
#include "shell/console.h"
#include "shell/notice.h"

char ErrorText[kErrorTextSize] = "";
const char kOutOfMemoryText[] = "Out of memory. Remove TSRs and reboot";
const char kHighScoreProblemText[] = "Problem writing high scores to disk";

namespace {

bool shuttingDown = false;
std::string errorDetail;
pc::InterruptHandler savedKeyboardVector = nullptr;  // the timer's is kept by installTimer

// The notice, the user's colours and the prompt on row 25.
[[noreturn]] void leave() {
  showNotice();
  pc::biosSetTextAttribute(startTextAttribute);
  // Row 24 counts from 0, so the prompt lands just below the notice's 24 rows.
  pc::biosSetCursor(24, 0);
  printNoticeToTerminal();
  pc::dosExit(0);
}

// Closing the window ends the program the normal way; during shutdown's own
// key wait it only skips that wait.
void closeWindow() {
  // leave does not return, so a close during the key wait cannot save the player and the score a
  // second time.
  if (shuttingDown) leave();
  shutDown();
}

}  // namespace

void setErrorText(const char* text) {
  ErrorText[0] = '\0';
  appendErrorText(text);
}

void appendErrorText(const char* text) {
  std::size_t used = std::strlen(ErrorText);
  // At most 80 characters fit before the terminator. With a message of 57 already there, 23 more
  // are taken and the rest is cut; with 80 there, n is 0.
  std::size_t n = std::min(kErrorTextSize - 1 - used, std::strlen(text));
  std::memcpy(ErrorText + used, text, n);
  ErrorText[used + n] = '\0';
}

// Compares the characters, since ErrorText holds a copy and never shares the constant's address.
bool fatalErrorPending() { return ErrorText[0] != '\0' && std::strcmp(ErrorText, kHighScoreProblemText) != 0; }

void setErrorDetail(const std::string& text) { errorDetail = text; }

void saveStartupVectors() {
  // Must be read before installKeyboard, or the game's own handler would be kept as the old one.
  savedKeyboardVector = pc::getVector(pc::kKeyboardVector);
  pc::setCloseHandler(closeWindow);
}

void shutDown() {
  shuttingDown = true;
  savePlayer();
  recordHighScore();
  soundShutdown();
  // Before the key calls below, which read through the BIOS and need its handler back.
  pc::setVector(pc::kKeyboardVector, savedKeyboardVector);
  // Bits 0 and 1 gate the speaker; the port's other bits are written back as read.
  pc::outp(0x61, pc::inp(0x61) & ~0x03);  // speaker off
  emptyBiosKeyBuffer();
  gfx::setDisplayMode(false);
  pc::dosSetAllocationStrategy(0);  // first fit, as DOS had it
  // Takes a key that came in since the buffer was emptied, so that it does not answer the prompt
  // below.
  if (pc::biosKeyWaiting()) pc::biosReadKey();
  if (ErrorText[0] != '\0') {
    if (!errorDetail.empty()) writeLine(errorDetail.c_str());
    writeLine(ErrorText);
    writeLine("Press any key");
    pc::biosReadKey();
  }
  leave();
}

void outOfMemory() {
  setErrorText(kOutOfMemoryText);
  shutDown();
}

void resetShutdown() {
  shuttingDown = false;
  ErrorText[0] = '\0';
  errorDetail.clear();
  savedKeyboardVector = nullptr;
}

void inspectShutdown() {
  pc::inspectText("ErrorText", [] { return std::string(ErrorText); });
}
