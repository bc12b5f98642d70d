#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/dos.h"

// Directories and whole-file replacement. A file the program keeps (a player,
// the high scores) is written beside itself under a temporary name and then
// renamed over the old one, so a crash or a power cut in the middle of a save
// leaves either the old file or the new one, never half of each.
namespace pc {
namespace {

void (*beforeRenameHook)() = nullptr;

bool writeAll(int descriptor, const char* bytes, int count) {
  int done = 0;
  while (done < count) {
    const ssize_t moved = ::write(descriptor, bytes + done, static_cast<std::size_t>(count - done));
    if (moved < 0 && errno == EINTR) continue;
    if (moved <= 0) return false;
    done += static_cast<int>(moved);
  }
  return true;
}

// The mode a newly created file gets: read and write for all, less the umask.
mode_t createdFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

DosDirectoryState dosDirectoryState(const char* name) {
  struct stat status;
  std::string path = mapDosPath(name);
  while (path.size() > 1 && path.back() == '/') path.pop_back();  // so that a file by the name is seen as one
  if (::stat(path.c_str(), &status) != 0) return DosDirectoryState::missing;
  if (!S_ISDIR(status.st_mode)) return DosDirectoryState::notDirectory;
  // access() also answers for a read-only file system, where root is refused too.
  if (::access(path.c_str(), W_OK | X_OK) != 0) return DosDirectoryState::readOnly;
  return DosDirectoryState::writable;
}

bool dosMakeDirectory(const char* name) {
  if (name == nullptr) return false;
  return ::mkdir(mapDosPath(name).c_str(), 0777) == 0 || errno == EEXIST;
}

bool dosReplaceFile(const char* name, const void* data, int count) {
  if (name == nullptr || count < 0 || (count > 0 && data == nullptr)) return false;
  const std::string path = mapDosPath(name);
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  if (base.empty()) return false;

  // Hidden, so that nobody takes it for a player of that name.
  std::string temporary = directory + "." + base + ".XXXXXX";
  const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat old;
  const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : createdFileMode();
  bool written = ::fchmod(descriptor, mode) == 0 && writeAll(descriptor, static_cast<const char*>(data), count) &&
                 ::fsync(descriptor) == 0;
  written = ::close(descriptor) == 0 && written;
  if (written && beforeRenameHook) beforeRenameHook();
  if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

void setBeforeRenameHook(void (*hook)()) { beforeRenameHook = hook; }

}  // namespace pc
