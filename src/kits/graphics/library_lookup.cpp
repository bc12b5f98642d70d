/*
 * Opens a library, checks its directory and finds members by name, all through one movable window
 * of entries held in the handle. openLibrary walks the whole directory once and then puts the
 * window back at the start. findMember scans from entry 0 and reloads the window as it passes the
 * end. A handle must be opened successfully before a lookup will accept it.
 */
#include <algorithm>
#include <cstring>

#include "kits/graphics/library_handle.h"
#include "platform/dos.h"

namespace gfx {

namespace {

// The top byte is widened to unsigned first, since shifting it by 24 as an int could reach the
// sign bit.
uint32_t readLong(const uint8_t* at) { return at[0] | at[1] << 8 | at[2] << 16 | static_cast<uint32_t>(at[3]) << 24; }

// Reads the window starting at entry `first`, as many entries as fit.
bool loadWindow(LibraryHandle& handle, int first) {
  // Cleared before reading, so a failed load leaves no stale entries and the next lookup loads
  // again.
  handle.windowEntries = 0;
  handle.windowFirst = first;
  const int entries = std::min(handle.windowCapacity, handle.count - first);
  const long at =
      static_cast<long>(handle.libraryOffset) + kLibraryHeaderSize + static_cast<long>(first) * kLibraryEntrySize;
  if (entries <= 0 || pc::dosSeek(handle.file, at, 0) != at) return false;
  const int bytes = entries * kLibraryEntrySize;
  if (pc::dosRead(handle.file, handle.windowMemory, bytes) != bytes) return false;
  handle.windowEntries = entries;
  return true;
}

// Every member must lie inside the file. A directory pointing past the end is
// damage, refused when the library opens instead of drawn as noise later.
// The directory is walked a window at a time, as lookups read it.
bool membersInsideFile(LibraryHandle& handle) {
  const long fileSize = pc::dosSeek(handle.file, 0, 2);
  if (fileSize < 0) return false;
  for (int first = 0; first < handle.count; first += handle.windowCapacity) {
    if (!loadWindow(handle, first)) return false;
    for (int i = 0; i < handle.windowEntries; ++i) {
      const uint8_t* entry = handle.windowMemory + i * kLibraryEntrySize;
      // Summed in 64 bits so it cannot wrap: offset 0xFFFFFFF0 with length 0x20 gives 0x100000010
      // and is refused.
      const uint64_t end = uint64_t{readLong(entry + kEntryOffsetOffset)} + readLong(entry + kEntryLengthOffset);
      if (end > static_cast<uint64_t>(fileSize)) return false;
    }
  }
  return true;
}

}  // namespace

void closeLibrary(LibraryHandle& handle) {
  if (handle.file >= 0) pc::dosClose(handle.file);
  handle.file = -1;
  handle.mode = 0;
  handle.count = 0;
  handle.windowEntries = 0;
}

int openLibrary(int mode, const char* name, LibraryHandle& handle, uint8_t* window, int windowSize) {
  // Releases the file of a handle being reused, so the handle must hold initialised values even
  // before its first opening.
  closeLibrary(handle);
  if (mode != kLibraryFileMode || name == nullptr) return 1;
  const size_t length = std::strlen(name);
  if (length >= kLibraryNameSize) return 2;
  std::memcpy(handle.name, name, length + 1);
  handle.libraryOffset = 0;
  handle.lastFound = -1;
  if (window != nullptr && windowSize >= kLibraryEntrySize) {
    handle.windowMemory = window;
    handle.windowCapacity = windowSize / kLibraryEntrySize;
  } else {
    // This points into the handle itself, so a copied handle would still use the original's
    // window.
    handle.windowMemory = handle.builtInWindow;
    handle.windowCapacity = kBuiltInWindowEntries;
  }
  handle.file = pc::dosOpen(name, pc::FileMode::read);
  if (handle.file < 0) return 3;
  uint8_t header[kLibraryHeaderSize];
  if (pc::dosRead(handle.file, header, kLibraryHeaderSize) != kLibraryHeaderSize || header[0] != kLibrarySignature[0] ||
      header[1] != kLibrarySignature[1]) {
    closeLibrary(handle);
    return 4;
  }
  handle.count = header[kLibraryCountOffset] | header[kLibraryCountOffset + 1] << 8;
  // The check leaves the window on the directory's last stretch, hence the second load at entry 0.
  if (handle.count > 0 && (!membersInsideFile(handle) || !loadWindow(handle, 0))) {
    closeLibrary(handle);
    return 5;
  }
  // Set last, because findMember takes this mode as proof that the opening finished.
  handle.mode = kLibraryFileMode;
  return 0;
}

int findMember(LibraryHandle& handle, const char* name, LibraryMemberInfo& member) {
  if (handle.mode != kLibraryFileMode || name == nullptr || handle.count == 0) return 1;
  const MemberKey key = memberKey(name);
  // Starting at entry 0 makes the first match win when a wildcard fits several members.
  if ((handle.windowFirst != 0 || handle.windowEntries == 0) && !loadWindow(handle, 0)) return kDirectoryUnreadable;
  for (int index = 0; index < handle.count; ++index) {
    if (index >= handle.windowFirst + handle.windowEntries) {
      // Move the window on, keeping it full up to the last entry.
      const int start = std::min(index, std::max(handle.count - handle.windowCapacity, 0));
      if (!loadWindow(handle, start)) return kDirectoryUnreadable;
    }
    const uint8_t* entry = handle.windowMemory + (index - handle.windowFirst) * kLibraryEntrySize;
    if (!keyMatches(key, entry + kEntryNameOffset)) continue;
    handle.lastFound = index;
    member.index = index;
    member.offset = handle.libraryOffset + readLong(entry + kEntryOffsetOffset);
    member.length = readLong(entry + kEntryLengthOffset);
    return 0;
  }
  return 3;
}

}  // namespace gfx
