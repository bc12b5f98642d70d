/*
 * Builds a library image in memory in two passes over the members. The first checks names,
 * duplicates and total size; the second writes each directory entry and appends its data. Nothing
 * is laid out until the checks pass, so a refused library leaves the output empty.
 */
#include "kits/graphics/library_writer.h"

#include <cctype>
#include <cstring>
#include <set>

#include "kits/graphics/library_format.h"

namespace gfx {

namespace {

bool validDosCharacter(char c) {
  // isalnum is undefined for negative values, which a plain char may hold.
  const unsigned char u = static_cast<unsigned char>(c);
  return std::isalnum(u) || std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

// The full stop and the wildcards are not accepted characters, so "A.B.C" fails on its extension
// "B.C".
bool validPart(const std::string& part, size_t longest) {
  if (part.size() > longest) return false;
  for (char c : part)
    if (!validDosCharacter(c)) return false;
  return true;
}

// Low byte first, over bytes that must already exist: 0x1234 in two bytes is stored as 34 12.
void putNumber(std::vector<uint8_t>& out, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = (value >> (8 * i)) & 0xFF;
}

}  // namespace

std::string entryName(const std::string& name) {
  const size_t stop = name.find('.');
  const std::string base = name.substr(0, stop);
  const std::string extension = stop == std::string::npos ? "" : name.substr(stop + 1);
  // The extension may be empty but the base may not; an empty result marks refusal.
  if (base.empty() || !validPart(base, 8) || !validPart(extension, 3)) return {};
  std::string entry =
      base + std::string(8 - base.size(), ' ') + "." + extension + std::string(3 - extension.size(), ' ');
  for (char& c : entry) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return entry;
}

bool writeLibrary(const std::vector<LibraryMember>& members, std::vector<uint8_t>& out, std::string& error) {
  out.clear();
  if (members.size() > 0xFFFF) {
    error = "too many members for one library: " + std::to_string(members.size());
    return false;
  }
  const size_t directoryEnd = kLibraryHeaderSize + members.size() * kLibraryEntrySize;
  size_t total = directoryEnd;
  std::set<std::string> seen;
  for (const LibraryMember& member : members) {
    const std::string entry = entryName(member.name);
    if (entry.empty()) {
      error = "not a DOS 8.3 name: \"" + member.name + "\"";
      return false;
    }
    // Compared in padded upper-case form, so "a.b" and "A.B" clash; a lookup would only ever reach
    // the first.
    if (!seen.insert(entry).second) {
      error = "two members named \"" + member.name + "\"";
      return false;
    }
    total += member.data.size();
  }
  if (total > 0xFFFFFFFFu) {
    error = "library larger than its offsets can reach";
    return false;
  }
  // Header and directory are reserved whole, so data appended later starts right behind them.
  out.assign(directoryEnd, 0);
  out[0] = kLibrarySignature[0];
  out[1] = kLibrarySignature[1];
  putNumber(out, kLibraryCountOffset, static_cast<uint32_t>(members.size()), 2);
  size_t at = kLibraryHeaderSize;
  for (const LibraryMember& member : members) {
    const std::string entry = entryName(member.name);
    std::memcpy(out.data() + at + kEntryNameOffset, entry.data(), kEntryNameSize);
    // The current size is where this member's data will begin, so it must be stored before the
    // insert. With two members the first offset is 128 + 52 = 180.
    putNumber(out, at + kEntryOffsetOffset, static_cast<uint32_t>(out.size()), 4);
    putNumber(out, at + kEntryLengthOffset, static_cast<uint32_t>(member.data.size()), 4);
    putNumber(out, at + kEntryDateOffset, member.date, 2);
    putNumber(out, at + kEntryTimeOffset, member.time, 2);
    out.insert(out.end(), member.data.begin(), member.data.end());
    at += kLibraryEntrySize;
  }
  return true;
}

}  // namespace gfx
