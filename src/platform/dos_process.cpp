#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/bios.h"
#include "platform/code_page.h"
#include "platform/dos.h"
#include "platform/dos_internal.h"
#include "platform/machine.h"

// The program's dealings with DOS as a process: standard output, replacing
// itself by another program, the memory strategy, the end.
namespace pc {
namespace {

int allocationStrategy = 0;
void (*exitHook)(int) = nullptr;
bool lastWasCarriageReturn = false;

}  // namespace

void dosSetAllocationStrategy(int strategy) { allocationStrategy = strategy; }
int dosAllocationStrategy() { return allocationStrategy; }

// The text screen gets what a DOS text stream would put there: a line feed
// written alone also returns the cursor to column 1. The terminal gets the
// same text with Linux line ends, in UTF-8, its control characters escaped.
void dosWriteStdout(const char* text, std::size_t length) {
  if (text == nullptr) return;
  std::string terminal;
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] == '\n' && !lastWasCarriageReturn) biosWriteCharacter('\r');
    biosWriteCharacter(text[i]);
    lastWasCarriageReturn = text[i] == '\r';
    if (text[i] != '\r') terminal += text[i];
  }
  const std::string shown = dosTextForTerminal(terminal);
  std::fwrite(shown.data(), 1, shown.size(), stdout);
  std::fflush(stdout);
}

void dosExec(const char* program, const char* argument0) {
  if (program == nullptr) return;
  const std::string path = mapDosPath(program);
  char* const arguments[] = {const_cast<char*>(argument0 ? argument0 : program), nullptr};
  std::fflush(stdout);
  ::execv(path.c_str(), arguments);  // the current environment goes with it
}

void setExitHook(void (*hook)(int code)) { exitHook = hook; }

void dosExit(int code) {
  std::fflush(stdout);
  finishHost();
  if (exitHook) exitHook(code);
  std::exit(code);
}

void resetDos() {
  closeAllDosFiles();
  allocationStrategy = 0;
  lastWasCarriageReturn = false;
}

}  // namespace pc
