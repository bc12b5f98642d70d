/*
 * Converts the high-score table to and from its file bytes and enters new scores into it. Reading
 * stops at the first incomplete entry, writing puts out all ten places, used or not, and entering
 * keeps the list sorted with the best first.
 */
#include "menus/high_score_table.h"

#include <cstring>
#include <utility>

HighScoreList readHighScores(const uint8_t* data, std::size_t size) {
  HighScoreList table{};
  std::size_t at = 0;
  for (HighScoreEntry& entry : table) {
    // A name may take nine bytes with its NUL, or fewer when the data ends sooner.
    const std::size_t room = size - at < entry.name.size() ? size - at : entry.name.size();
    if (room == 0) break;
    const void* end = std::memchr(data + at, '\0', room);
    if (end == nullptr) break;
    const std::size_t length = static_cast<const uint8_t*>(end) - (data + at);
    // The NUL and four score bytes must fit as well; checked before copying, so a cut entry leaves
    // no name behind.
    if (at + length + 1 + 4 > size) break;
    std::memcpy(entry.name.data(), data + at, length);
    at += length + 1;
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(data[at + i]) << (8 * i);
    entry.score = static_cast<int32_t>(bits);
    at += 4;
  }
  return table;
}

std::size_t writeHighScores(const HighScoreList& table, uint8_t (&out)[kHighScoreFileMax]) {
  std::size_t used = 0;
  for (const HighScoreEntry& entry : table) {
    // At most 8 letters, so an entry takes at most 13 bytes and ten fit the 130 of the buffer.
    const std::size_t length = strnlen(entry.name.data(), kPlayerNameMax);
    std::memcpy(out + used, entry.name.data(), length);
    used += length;
    out[used++] = 0;
    const auto bits = static_cast<uint32_t>(entry.score);
    for (int i = 0; i < 4; ++i) out[used++] = static_cast<uint8_t>(bits >> (8 * i));
  }
  return used;
}

bool enterHighScore(HighScoreList& table, const char* name, int32_t score) {
  // A score equal to the tenth passes, and under a new name it replaces that entry.
  if (score < table[kHighScoreCount - 1].score) return false;
  HighScoreEntry* same = nullptr;
  for (HighScoreEntry& entry : table)
    if (std::strncmp(entry.name.data(), name, entry.name.size()) == 0) {
      same = &entry;
      break;
    }
  if (same != nullptr) {
    if (same->score >= score) return false;
    same->score = score;
  } else {
    HighScoreEntry& last = table[kHighScoreCount - 1];
    // Clearing all nine bytes keeps a terminator after an eight-letter name, which strncpy would
    // not add.
    last.name.fill('\0');
    std::strncpy(last.name.data(), name, kPlayerNameMax);
    last.score = score;
  }
  // A raised score climbs one place a pass, so even from tenth to first takes nine. The strict
  // comparison leaves equal scores in their order.
  for (int pass = 0; pass < kHighScoreCount; ++pass)
    for (int i = 0; i + 1 < kHighScoreCount; ++i)
      if (table[i + 1].score > table[i].score) std::swap(table[i], table[i + 1]);
  return true;
}
