// Any bytes taken as a player's file either give a record whose values the
// game can use (level, figure, difficulty, words and keys in range) or are
// refused; a record written again reads back the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "menus/player_record.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

bool sameRecord(const PlayerRecord& a, const PlayerRecord& b) {
  return a.levelIndex == b.levelIndex && a.heroFigure == b.heroFigure && a.wordsOffset == b.wordsOffset &&
         a.score == b.score && a.words == b.words && a.difficulty == b.difficulty &&
         a.keysRedefined == b.keysRedefined && (!a.keysRedefined || a.keys == b.keys) && a.joystickOn == b.joystickOn;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  PlayerRecord record;
  // The game reads at most this much of a file.
  if (!readPlayerRecord(data, size < kPlayerReadSize ? size : kPlayerReadSize, record)) return 0;
  check(record.levelIndex >= 0 && record.levelIndex <= kLastLevelIndex);
  check(record.heroFigure == 0 || record.heroFigure == 1);
  check(record.difficulty >= 0 && record.difficulty <= kHardest);
  check(record.keysRedefined == 0 || record.keysRedefined == 1);
  check(record.joystickOn == 0 || record.joystickOn == 1);
  for (const auto& word : record.words) {
    check(word.back() == '\0');
    for (char c : word) check(c == '\0' || (c >= 'a' && c <= 'z'));
  }
  if (record.keysRedefined)
    for (uint8_t key : record.keys) check(playerKeyAllowed(key));

  uint8_t bytes[kPlayerRecordMax];
  const std::size_t written = writePlayerRecord(record, bytes);
  check(written <= kPlayerRecordMax);
  PlayerRecord again;
  check(readPlayerRecord(bytes, written, again));
  check(sameRecord(record, again));
  return 0;
}
