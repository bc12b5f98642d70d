#pragma once
// An open resource library, owned by the game, filled by openLibrary. Only a
// window of the directory is held in memory; lookups move it through the
// file as they search.
#include <cstdint>

#include "kits/graphics/library_format.h"

namespace gfx {

constexpr int kLibraryFileMode = 1;
constexpr int kLibraryNameSize = 65;  // the name with its terminator
constexpr int kBuiltInWindowEntries = 6;

struct LibraryHandle {
  uint8_t mode = 0;  // kLibraryFileMode once open
  char name[kLibraryNameSize] = {};
  int file = -1;               // DOS handle
  int count = 0;               // entries in the directory
  uint32_t libraryOffset = 0;  // where the library starts in its file
  // The directory window.
  int windowFirst = 0;     // index of its first entry
  int windowEntries = 0;   // entries loaded in it
  int lastFound = -1;      // index of the last entry found
  int windowCapacity = 0;  // in entries
  uint8_t* windowMemory = nullptr;
  uint8_t builtInWindow[kBuiltInWindowEntries * kLibraryEntrySize] = {};
};

// A member as its directory entry gives it.
struct LibraryMemberInfo {
  int index = -1;
  uint32_t offset = 0;  // from the start of the library file
  uint32_t length = 0;
};

// Opens the library in `name` for reading: 0 on success; non-zero when the
// mode is not 1, the name is too long, the file cannot be opened or read,
// its signature is wrong or a member reaches past the end of the file. A window buffer holds size div 26 entries;
// without one (or one too small for an entry) the handle's own 6-entry window is used.
int openLibrary(int mode, const char* name, LibraryHandle& handle, uint8_t* window, int windowSize);
void closeLibrary(LibraryHandle& handle);

// Finds a member by name; non-zero when it is not there or the directory
// cannot be read (kDirectoryUnreadable).
constexpr int kDirectoryUnreadable = 2;
int findMember(LibraryHandle& handle, const char* name, LibraryMemberInfo& member);

}  // namespace gfx
