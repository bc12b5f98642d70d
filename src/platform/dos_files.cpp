#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <ctime>

#include "platform/dos.h"
#include "platform/dos_internal.h"

// DOS file handles: small numbers into a fixed table, as DOS gives them out.
// 0-4 are the standard devices; files get 5 up to FILES=20.
namespace pc {
namespace {

constexpr int kFirstFileHandle = 5;
constexpr int kHandleLimit = 20;
constexpr int kStdout = 1;
constexpr int kStderr = 2;
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kEndOfText = 26;  // Ctrl-Z

struct OpenFile {
  int descriptor = -1;
  FileMode mode = FileMode::read;
  bool textMode = false;
};

std::array<OpenFile, kHandleLimit>& handles() {
  static std::array<OpenFile, kHandleLimit> table;
  return table;
}

OpenFile* lookUp(int handle) {
  if (handle < kFirstFileHandle || handle >= kHandleLimit) return nullptr;
  OpenFile& file = handles()[handle];
  return file.descriptor >= 0 ? &file : nullptr;
}

int openHostFile(const char* name, int flags, FileMode mode, bool textMode) {
  if (name == nullptr) return -1;
  int handle = kFirstFileHandle;
  while (handle < kHandleLimit && handles()[handle].descriptor >= 0) ++handle;
  if (handle == kHandleLimit) return -1;  // too many open files

  // Not blocking, so that a pipe by the name does not hang the open; it is
  // refused just after, as DOS opens no directories or devices.
  const int descriptor = ::open(mapDosPath(name).c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor < 0) return -1;
  struct stat status;
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return -1;
  }
  handles()[handle] = OpenFile{descriptor, mode, textMode};
  return handle;
}

// Moves all `count` bytes unless the file ends or fails first.
template <typename Step>
long repeatUntilDone(long count, Step step) {
  long done = 0;
  while (done < count) {
    const ssize_t moved = step(done, count - done);
    if (moved < 0 && errno == EINTR) continue;
    if (moved < 0) return done > 0 ? done : -1;
    if (moved == 0) break;
    done += moved;
  }
  return done;
}

// Text mode as the C run-time gives it: carriage returns vanish from what was
// read, and a Ctrl-Z is the end of the text; the file stays positioned on it,
// so every later read finds the end again.
int keepText(int descriptor, char* bytes, int count) {
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == kEndOfText) {
      ::lseek(descriptor, static_cast<off_t>(i) - count, SEEK_CUR);
      break;
    }
    if (c != kCarriageReturn) bytes[kept++] = bytes[i];
  }
  return kept;
}

uint16_t dosDate(const std::tm& local) {
  const int year = local.tm_year + 1900;
  if (year < 1980) return (0 << 9) | (1 << 5) | 1;  // DOS dates start on 1 January 1980
  if (year > 2107) return (127 << 9) | (12 << 5) | 31;
  return static_cast<uint16_t>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
}

uint16_t dosTime(const std::tm& local) {
  return static_cast<uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
}

}  // namespace

int dosOpen(const char* name, FileMode mode, bool textMode) {
  const int flags = mode == FileMode::read ? O_RDONLY : mode == FileMode::write ? O_WRONLY : O_RDWR;
  return openHostFile(name, flags, mode, textMode);
}

int dosCreate(const char* name) { return openHostFile(name, O_RDWR | O_CREAT | O_TRUNC, FileMode::readWrite, false); }

int dosRead(int handle, void* buffer, int count) {
  OpenFile* file = lookUp(handle);
  if (!file || file->mode == FileMode::write || count < 0 || (count > 0 && buffer == nullptr)) return -1;
  char* bytes = static_cast<char*>(buffer);
  const long got =
      repeatUntilDone(count, [&](long done, long left) { return ::read(file->descriptor, bytes + done, left); });
  if (got <= 0 || !file->textMode) return static_cast<int>(got);
  return keepText(file->descriptor, bytes, static_cast<int>(got));
}

int dosWrite(int handle, const void* data, int count) {
  if (count < 0 || (count > 0 && data == nullptr)) return -1;
  if (handle == kStdout || handle == kStderr) {
    dosWriteStdout(static_cast<const char*>(data), count);
    return count;
  }
  OpenFile* file = lookUp(handle);
  if (!file || file->mode == FileMode::read) return -1;
  const char* bytes = static_cast<const char*>(data);
  return static_cast<int>(
      repeatUntilDone(count, [&](long done, long left) { return ::write(file->descriptor, bytes + done, left); }));
}

long dosSeek(int handle, long offset, int origin) {
  OpenFile* file = lookUp(handle);
  if (!file || origin < 0 || origin > 2) return -1;
  const int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : SEEK_END;
  const off_t position = ::lseek(file->descriptor, offset, whence);
  return position < 0 ? -1 : static_cast<long>(position);
}

int dosClose(int handle) {
  OpenFile* file = lookUp(handle);
  if (!file) return -1;
  ::close(file->descriptor);
  *file = OpenFile{};
  return 0;
}

bool dosFileInfo(const char* name, DosFileInfo& info) {
  struct stat status;
  if (name == nullptr || ::stat(mapDosPath(name).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  std::tm local{};
  ::localtime_r(&status.st_mtime, &local);
  info.length = status.st_size > static_cast<off_t>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(status.st_size);
  info.date = dosDate(local);
  info.time = dosTime(local);
  return true;
}

void closeAllDosFiles() {
  for (int handle = kFirstFileHandle; handle < kHandleLimit; ++handle) dosClose(handle);
}

}  // namespace pc
