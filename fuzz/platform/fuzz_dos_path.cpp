// Any DOS name the program could be given (the command line puts a directory
// into the save-file names): mapped to a host path without regard to case,
// a relative one always under the current directory, an absolute one from
// the root; a name is matched, never created.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/fuzz_folder.h"
#include "platform/dos.h"

namespace {

void makeEntries(const fuzzing::FuzzFolder& folder) {
  const uint8_t none = 0;
  for (const char* name : {"LQ3.1", "lq3.1", "high.LQ3", "Ann.lq3"}) folder.write(name, &none, 0);
  std::filesystem::create_directories(folder.path() + "/Saves/Old");
  folder.write("Saves/Old/ann.LQ3", &none, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const fuzzing::FuzzFolder folder("dos_path");
  static const bool made = (makeEntries(folder), true);
  (void)made;
  const std::string name(reinterpret_cast<const char*>(data), size);
  if (name.find('\0') != std::string::npos) return 0;  // no C string holds one
  pc::setDosCurrentDirectory(folder.path());
  const std::string path = pc::mapDosPath(name);
  if (path.empty()) std::abort();
  std::string rest = name;
  for (char& c : rest)
    if (c == '\\') c = '/';
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) rest.erase(0, 2);
  const bool absolute = !rest.empty() && rest[0] == '/';
  if (absolute ? path[0] != '/' : path.compare(0, folder.path().size(), folder.path()) != 0) std::abort();
  pc::DosFileInfo info;
  pc::dosFileInfo(name.c_str(), info);
  return 0;
}
