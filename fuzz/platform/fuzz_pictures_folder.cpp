// The user-dirs.dirs file the screenshot key reads to find the pictures
// folder: any bytes, as HOME and XDG_CONFIG_HOME point it out. The folder it
// names must be the home folder or an existing absolute directory.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/fuzz_folder.h"
#include "platform/screenshot_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const fuzzing::FuzzFolder folder("pictures_folder");
  static const bool environment = [] {
    ::setenv("HOME", folder.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    ::unsetenv("XDG_PICTURES_DIR");
    return true;
  }();
  (void)environment;
  folder.write("user-dirs.dirs", data, size);
  const std::string found = pc::picturesFolder();
  std::error_code ignored;
  if (found != folder.path() &&
      (found.empty() || found.front() != '/' || !std::filesystem::is_directory(found, ignored)))
    std::abort();
  return 0;
}
