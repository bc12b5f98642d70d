#pragma once
// Resource libraries: made from files through the graphics kit's writer,
// and their directories read back for listing and extracting.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct LibraryEntryInfo {
  std::string name;  // "FONT.LQ"
  std::uint32_t offset = 0, length = 0;
  std::uint16_t date = 0, time = 0;  // DOS format
};

// Members named after the files (upper-cased 8.3), with their bytes, and
// their files' DOS date and time. A ToolError for a name that does not fit,
// two of one name or more files than the count holds.
std::vector<std::uint8_t> createLibraryFromFiles(const std::vector<std::string>& paths, const std::string& what);

struct NamedBytes {
  std::string name;
  std::vector<std::uint8_t> bytes;
};
// The same from members in memory, all with one date and time.
std::vector<std::uint8_t> createLibrary(const std::vector<NamedBytes>& members, std::uint16_t date, std::uint16_t time,
                                        const std::string& what);

// The directory, checked: signature, every entry and member inside the file,
// every name a plain 8.3 name.
std::vector<LibraryEntryInfo> readLibraryDirectory(const std::vector<std::uint8_t>& bytes, const std::string& what);

// DOS date and time of a file's last change (local time).
void dosStamp(const std::string& path, std::uint16_t& date, std::uint16_t& time);
std::string dosStampText(std::uint16_t date, std::uint16_t time);  // "2026-12-23 12:30:04"

}  // namespace tools
