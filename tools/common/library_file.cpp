/*
 * Builds resource libraries from files or from memory and reads their directories back. Both
 * builders collect members and end in written(), which turns a bad name or a writer's failure into
 * a ToolError. Reading checks sizes before it touches the bytes they cover, and returns offsets
 * into the same buffer rather than member data.
 */
#include "library_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "kits/graphics/library_format.h"
#include "kits/graphics/library_writer.h"
#include "source_error.h"
#include "text_source.h"

namespace tools {

namespace {

// Reads a little-endian number by starting at its last byte: 34 12 gives 0x1234. The caller must
// have made sure that the bytes exist.
std::uint32_t number(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

// Names are checked before writing so that the error can quote the member at fault.
std::vector<std::uint8_t> written(const std::vector<gfx::LibraryMember>& members, const std::string& what) {
  for (const gfx::LibraryMember& member : members)
    if (gfx::entryName(member.name).empty())
      throw ToolError(what + ": member name \"" + member.name +
                      "\" does not fit 8.3 (up to 8 letters or digits, a full stop, up to 3)");
  std::vector<std::uint8_t> out;
  std::string error;
  if (!gfx::writeLibrary(members, out, error)) throw ToolError(what + ": " + error);
  return out;
}

}  // namespace

void dosStamp(const std::string& path, std::uint16_t& date, std::uint16_t& time) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) throw ToolError(path + ": cannot be read");
  std::tm local{};
  localtime_r(&info.st_mtime, &local);
  // The DOS year has seven bits counted from 1980. A year outside the range is clamped alone;
  // month, day and time stay as they were.
  const int year = std::clamp(local.tm_year + 1900, 1980, 2107);
  // Year from bit 9, month from bit 5, day below: 5 March 2024 is 44 << 9 | 3 << 5 | 5 = 22629.
  date = static_cast<std::uint16_t>((year - 1980) << 9 | (local.tm_mon + 1) << 5 | local.tm_mday);
  // Seconds are halved to fit five bits, so 59 is stored as 29 and reads back as 58.
  time = static_cast<std::uint16_t>(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2);
}

std::string dosStampText(std::uint16_t date, std::uint16_t time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", 1980 + (date >> 9), (date >> 5) & 15, date & 31,
                time >> 11, (time >> 5) & 63, (time & 31) * 2);
  return text;
}

std::vector<std::uint8_t> createLibraryFromFiles(const std::vector<std::string>& paths, const std::string& what) {
  std::vector<gfx::LibraryMember> members;
  for (const std::string& path : paths) {
    gfx::LibraryMember member;
    // Folders are dropped, so equal file names from two folders clash.
    member.name = std::filesystem::path(path).filename().string();
    member.data = readBinaryFile(path);
    dosStamp(path, member.date, member.time);
    members.push_back(std::move(member));
  }
  return written(members, what);
}

std::vector<std::uint8_t> createLibrary(const std::vector<NamedBytes>& members, std::uint16_t date, std::uint16_t time,
                                        const std::string& what) {
  std::vector<gfx::LibraryMember> list;
  for (const NamedBytes& member : members) list.push_back({member.name, member.bytes, date, time});
  return written(list, what);
}

std::vector<LibraryEntryInfo> readLibraryDirectory(const std::vector<std::uint8_t>& bytes, const std::string& what) {
  // The size test must come first, as the signature bytes are read straight after it.
  if (bytes.size() < static_cast<std::size_t>(gfx::kLibraryHeaderSize) || bytes[0] != gfx::kLibrarySignature[0] ||
      bytes[1] != gfx::kLibrarySignature[1])
    throw ToolError(what + ": not a resource library (no 0x01 0xCA signature)");
  const std::size_t count = number(bytes, gfx::kLibraryCountOffset, 2);
  // Checking the whole directory here lets the loop read every entry without further bounds tests.
  const std::size_t directoryEnd = gfx::kLibraryHeaderSize + count * gfx::kLibraryEntrySize;
  if (directoryEnd > bytes.size())
    throw ToolError(what + ": the directory of " + std::to_string(count) + " entries runs past the end of the file");
  std::vector<LibraryEntryInfo> entries;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = gfx::kLibraryHeaderSize + i * gfx::kLibraryEntrySize;
    // Within an entry the base name fills bytes 1 to 8, a full stop byte 9 and the extension bytes
    // 10 to 12, padded with spaces; "FONT    .LQ " becomes "FONT.LQ".
    std::string base(bytes.begin() + at + 1, bytes.begin() + at + 9),
        extension(bytes.begin() + at + 10, bytes.begin() + at + 13);
    while (!base.empty() && base.back() == ' ') base.pop_back();
    while (!extension.empty() && extension.back() == ' ') extension.pop_back();
    LibraryEntryInfo entry;
    entry.name = extension.empty() ? base : base + "." + extension;
    // Names become file names on extraction: only plain 8.3 ones pass.
    if (bytes[at + 9] != '.' || gfx::entryName(entry.name).empty())
      throw ToolError(what + ": entry " + std::to_string(i) + " has no 8.3 name");
    entry.offset = number(bytes, at + gfx::kEntryOffsetOffset, 4);
    entry.length = number(bytes, at + gfx::kEntryLengthOffset, 4);
    entry.date = static_cast<std::uint16_t>(number(bytes, at + gfx::kEntryDateOffset, 2));
    entry.time = static_cast<std::uint16_t>(number(bytes, at + gfx::kEntryTimeOffset, 2));
    // Subtracting avoids a 32-bit sum of offset and length that could wrap, and the first test
    // keeps the subtraction from going below zero. In a file of 100 bytes, offset 90 with length
    // 20 fails because only 10 remain.
    if (entry.offset > bytes.size() || entry.length > bytes.size() - entry.offset)
      throw ToolError(what + ": member " + entry.name + " runs past the end of the file");
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace tools
