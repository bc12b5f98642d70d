/*
 * Makes sure the files the game needs can be opened. checkDataFiles builds their names from the
 * episode's prefix, so lq3 gives lq3.1, lq3.2, lq3.3 and lq3.S0, and tries them in that order. At
 * the first failure it sets the error texts and calls shutDown.
 */
#include "shell/data_check.h"

#include <string>

#include "platform/dos.h"
#include "records/episode.h"
#include "shell/shutdown.h"

namespace {

constexpr char kLibraryText[] = "Cannot find the library file.  Please re-install program.";
constexpr char kWordsText[] = "Cannot find WORDS file";
constexpr char kProgramFileText[] = "Cannot find one of the program files.  Please re-install from disk.";

bool opens(const std::string& name) {
  const int handle = pc::dosOpen(name.c_str(), pc::FileMode::read);
  if (handle < 0) return false;
  // Only the opening matters, so the handle goes straight back.
  pc::dosClose(handle);
  return true;
}

}  // namespace

void checkDataFiles() {
  const std::string prefix = episode().prefix;
  const std::string main = prefix + ".1", pictures = prefix + ".2";
  const std::string libraries = main + pictures;
  struct Needed {
    std::string name;
    std::string message;
  };
  const Needed needed[] = {
      {main, kLibraryText + libraries},
      {pictures, kLibraryText + libraries},
      {prefix + ".3", kWordsText},
      {prefix + ".S0", kProgramFileText},
  };
  for (const Needed& file : needed) {
    if (opens(file.name)) continue;
    // Both libraries share one message, so this line tells which of them is missing.
    setErrorDetail("Cannot find " + file.name + " in " + pc::dosCurrentDirectory());
    setErrorText(file.message.c_str());
    shutDown();
  }
}
