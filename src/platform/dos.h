#pragma once
// DOS services the program uses. File names are DOS names: relative ones are
// looked up in the current directory (the host's data directory), without
// regard to case as DOS would; a drive letter and backslashes are mapped to
// host paths by mapDosPath.
#include <cstddef>
#include <cstdint>
#include <string>

namespace pc {

enum class FileMode { read, write, readWrite };

// Text mode drops carriage returns and ends the file at Ctrl-Z on reading.
int dosOpen(const char* name, FileMode mode, bool textMode = false);  // handle, or -1
int dosCreate(const char* name);                                      // truncates; handle or -1
int dosRead(int handle, void* buffer, int count);                     // bytes read, or -1
int dosWrite(int handle, const void* data, int count);                // bytes written, or -1
long dosSeek(int handle, long offset, int origin);                    // 0 set, 1 current, 2 end; new position or -1
int dosClose(int handle);                                             // 0, or -1
// Length, date and time of a file, as a directory entry gives them.
struct DosFileInfo {
  uint32_t length = 0;
  uint16_t date = 0;
  uint16_t time = 0;
};
bool dosFileInfo(const char* name, DosFileInfo& info);

// A directory as a place to keep files in.
enum class DosDirectoryState { missing, notDirectory, readOnly, writable };
DosDirectoryState dosDirectoryState(const char* name);
// True when the directory exists afterwards (made now or before).
bool dosMakeDirectory(const char* name);
// Writes `count` bytes as the whole new content of `name`, through a
// temporary file beside it that is renamed over the old one: the old file
// stays whole until the new one is complete. False when nothing changed.
bool dosReplaceFile(const char* name, const void* data, int count);
// Tests: runs between the temporary file's write and its rename.
void setBeforeRenameHook(void (*hook)());

struct DosTime {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};
DosTime dosTimeOfDay();  // from the BIOS count of ticks since midnight
// BIOS ticks from now to the one on which dosTimeOfDay's second moves on.
uint32_t biosTicksToNextDosSecond();

void dosSetAllocationStrategy(int strategy);  // accepted; allocation is the host's
int dosAllocationStrategy();

// Replaces the running program; returns only when that cannot be done.
void dosExec(const char* program, const char* argument0);

void dosWriteStdout(const char* text, std::size_t length);  // text screen and process stdout
// Lets the host finish what it must write (finishHost), then ends the process.
[[noreturn]] void dosExit(int code);
// Tests: called with the exit code just before the process would end; a hook
// that throws turns the exit into an exception.
void setExitHook(void (*hook)(int code));

// Host side: where the DOS current directory is, and how DOS paths map.
void setDosCurrentDirectory(const std::string& hostDirectory);
std::string dosCurrentDirectory();
std::string mapDosPath(const std::string& dosName);  // host path (existing file matched case-insensitively)
void resetDos();                                     // closes every handle; first fit again

}  // namespace pc
