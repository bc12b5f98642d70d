#pragma once
// The resource library file: a 128-byte header (signature 0x01 0xCA, entry
// count at 94), then one 26-byte entry per member, then the members' bytes.
#include <array>
#include <cstdint>
#include <string>

namespace gfx {

constexpr int kLibraryHeaderSize = 128;
constexpr int kLibraryEntrySize = 26;
constexpr int kLibraryCountOffset = 94;
constexpr uint8_t kLibrarySignature[2] = {0x01, 0xCA};
constexpr int kEntryNameOffset = 1;  // after the kind byte
constexpr int kEntryNameSize = 12;   // NNNNNNNN.EEE
constexpr int kEntryOffsetOffset = 14;
constexpr int kEntryLengthOffset = 18;
constexpr int kEntryDateOffset = 22;
constexpr int kEntryTimeOffset = 24;

using MemberKey = std::array<char, kEntryNameSize>;

// The 12-character key a requested name is looked up by: upper case, base
// name cut or padded to 8, a full stop, extension cut or padded to 3; '*'
// fills the rest of its part with '?'.
MemberKey memberKey(const std::string& name);
// '?' in the key matches any character.
bool keyMatches(const MemberKey& key, const uint8_t* entryName);

}  // namespace gfx
