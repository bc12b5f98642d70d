#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/dos.h"

// How DOS names become host paths.
//
// The PC has one drive, and it is the host's file system:
//   - backslashes and slashes both separate directories;
//   - a drive letter ("A:", "c:") is dropped, whichever letter it is;
//   - what is left is absolute when it starts with a separator ("a:\save\" is
//     "/save/", "\menu.exe" is "/menu.exe"), otherwise it is relative to the
//     DOS current directory, which the host sets to the data directory
//     ("a:saves\" is "<data>/saves/", "lq3.1" is "<data>/lq3.1").
// So a Linux user names a save directory on the command line as "c:/home/me/saves"
// or "c:saves"; the drive letter is what tells the program it is a directory.
// Each name along the way is matched without regard to case, as DOS does, so
// "LQ3.1" opens "lq3.1"; a name that does not exist yet keeps the case it was
// given. Only the command line can put a directory into a name: the names the
// program builds from its own data are bare file names.
namespace pc {
namespace {

std::string& currentDirectory() {
  static std::string directory = ".";
  return directory;
}

bool exists(const std::string& path) {
  struct stat status;
  return ::lstat(path.c_str(), &status) == 0;
}

bool sameIgnoringCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return i == a.size() && b[i] == '\0';
}

// The entry of `directory` that DOS would take for `name`: the exact name when
// it exists, else the first (in name order) that differs only in case, else
// `name` itself.
std::string matchEntry(const std::string& directory, const std::string& name) {
  if (exists(directory + "/" + name)) return name;
  DIR* listing = ::opendir(directory.empty() ? "/" : directory.c_str());  // "" is the root
  if (!listing) return name;
  std::vector<std::string> matches;
  while (const dirent* entry = ::readdir(listing)) {
    if (sameIgnoringCase(name, entry->d_name)) matches.emplace_back(entry->d_name);
  }
  ::closedir(listing);
  if (matches.empty()) return name;
  return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

void setDosCurrentDirectory(const std::string& hostDirectory) {
  currentDirectory() = hostDirectory.empty() ? "." : hostDirectory;
  while (currentDirectory().size() > 1 && currentDirectory().back() == '/') currentDirectory().pop_back();
}

std::string dosCurrentDirectory() { return currentDirectory(); }

std::string mapDosPath(const std::string& dosName) {
  std::string name = dosName;
  std::replace(name.begin(), name.end(), '\\', '/');
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) name.erase(0, 2);

  const bool absolute = !name.empty() && name.front() == '/';
  std::string path = absolute ? "" : currentDirectory();
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    std::string part = name.substr(start, end - start);
    if (!part.empty() && part != ".") {
      const std::string parent = path;
      path += "/";
      path += part == ".." ? part : matchEntry(parent, part);
    }
    start = end + 1;
  }
  const bool directory = !name.empty() && name.back() == '/';
  if (path.empty() || (directory && path.back() != '/')) path.push_back('/');
  return path;
}

}  // namespace pc
