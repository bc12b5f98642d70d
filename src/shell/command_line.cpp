/*
 * Turns the DOS-style arguments into the run options and checks the save directory.
 * readCommandLine fills saveDir and may set debugMode and forceEga; checkSaveDirectory then asks
 * DOS about saveDir, so it has to come second. Both report failure as false with a message in
 * error.
 */
#include "shell/command_line.h"

#include <strings.h>

#include <cstring>

#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/inspect.h"

uint8_t startTextAttribute = 0x07;

namespace {

bool startsWithE(const std::string& word) { return !word.empty() && (word[0] == 'E' || word[0] == 'e'); }

}  // namespace

bool readCommandLine(const std::vector<std::string>& arguments, std::string& error) {
  const std::string first = arguments.size() > 1 ? arguments[1] : "";
  // A colon as the second character is what makes the first argument a directory.
  const bool hasDrive = first.size() >= 2 && first[1] == ':';

  saveDir[0] = '\0';
  if (hasDrive) {
    // The backslash counts too: 110 characters make 111 with it, and the terminator takes the last
    // of the 112 bytes.
    if (first.size() + 1 > kSaveDirMax) {
      error = "The save directory is too long: at most " + std::to_string(kSaveDirMax - 1) + " characters.";
      return false;
    }
    std::memcpy(saveDir, first.c_str(), first.size());
    saveDir[first.size()] = '\\';
    saveDir[first.size() + 1] = '\0';
  } else if (strcasecmp(first.c_str(), "debug") == 0) {
    debugMode = 1;
  }

  startTextAttribute = pc::biosReadCell().attribute;

  // A first argument such as E:\SAVE starts with E but is a directory, so it must not count here.
  if ((startsWithE(first) && !hasDrive) || (arguments.size() > 2 && startsWithE(arguments[2]))) forceEga = 1;
  return true;
}

bool checkSaveDirectory(std::string& error) {
  if (saveDir[0] == '\0') return true;
  std::string given(saveDir, std::strlen(saveDir) - 1);  // as typed, without the added backslash
  switch (pc::dosDirectoryState(saveDir)) {
    case pc::DosDirectoryState::writable:
      return true;
    case pc::DosDirectoryState::missing:
      error = "The save directory " + given + " does not exist.";
      break;
    case pc::DosDirectoryState::notDirectory:
      error = "The save directory " + given + " is not a directory.";
      break;
    case pc::DosDirectoryState::readOnly:
      error = "The save directory " + given + " cannot be written.";
      break;
  }
  return false;
}

void resetCommandLine() { startTextAttribute = 0x07; }

void inspectCommandLine() {
  pc::inspectNumber("startTextAttribute", [] { return startTextAttribute; });
}
