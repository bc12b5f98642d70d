/*
 * Turns a requested name into a fixed-width key and compares it with directory names byte by byte.
 */
#include "kits/graphics/library_format.h"

namespace gfx {

namespace {

void putPart(const std::string& part, char* key, int size) {
  int filled = 0;
  for (char c : part) {
    if (filled == size) break;  // a longer part is cut
    if (c == '*') break;        // fills the rest with '?'
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    key[filled++] = c;
  }
  const bool wild = part.find('*') != std::string::npos && filled < size;
  for (; filled < size; ++filled) key[filled] = wild ? '?' : ' ';
}

}  // namespace

MemberKey memberKey(const std::string& name) {
  MemberKey key{};
  const size_t stop = name.find('.');
  putPart(name.substr(0, stop), key.data(), 8);
  key[8] = '.';
  // Without a full stop the extension is three spaces.
  putPart(stop == std::string::npos ? std::string() : name.substr(stop + 1), key.data() + 9, 3);
  return key;
}

bool keyMatches(const MemberKey& key, const uint8_t* entryName) {
  for (int i = 0; i < kEntryNameSize; ++i)
    if (key[i] != '?' && static_cast<uint8_t>(key[i]) != entryName[i]) return false;
  return true;
}

}  // namespace gfx
