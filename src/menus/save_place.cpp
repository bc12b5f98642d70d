#include "menus/save_place.h"

#include <cstdlib>

#include "platform/dos.h"
#include "records/episode.h"
#include "records/run_options.h"

namespace {

std::string placePrefix;  // put before each file name: saveDir, "" or the user's directory with a '/'
bool ownDirectory = false;
std::string usersPlaces;  // the user's directory of every episode's own, with a '/'

// $XDG_DATA_HOME, or ~/.local/share; empty when neither can be told.
std::string userDataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return xdg;  // a relative one is to be ignored
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/share";
  return "";
}

}  // namespace

void chooseSavePlace() {
  ownDirectory = false;
  placePrefix = saveDir;
  if (!placePrefix.empty() || pc::dosDirectoryState(".") == pc::DosDirectoryState::writable) return;
  const std::string home = userDataHome();
  if (home.empty()) return;
  usersPlaces = home + "/lexiquest/";
  placePrefix = usersPlaces + episode().prefix + "/";
  ownDirectory = true;
}

std::string savedFileName(const std::string& fileName) { return placePrefix + fileName; }

std::string otherEpisodeFileName(const std::string& otherPrefix, const std::string& fileName) {
  if (ownDirectory) return usersPlaces + otherPrefix + "/" + fileName;
  if (!placePrefix.empty()) return "";  // one directory for every episode, as the game always had
  const std::string here = pc::dosCurrentDirectory();
  if (here.substr(here.find_last_of('/') + 1) != episode().prefix) return "";
  return "../" + otherPrefix + "/" + fileName;
}

bool makeSavePlace() {
  if (!ownDirectory) return true;
  // Each directory along the way, as mkdir -p does.
  for (std::size_t slash = placePrefix.find('/', 1); slash != std::string::npos;
       slash = placePrefix.find('/', slash + 1)) {
    if (!pc::dosMakeDirectory(placePrefix.substr(0, slash).c_str())) return false;
  }
  return true;
}

void resetSavePlace() {
  placePrefix.clear();
  usersPlaces.clear();
  ownDirectory = false;
}
