// Any bytes taken as the high-score file give ten entries whose names are
// ended within their field; the table written again reads back the same,
// and a score entered leaves it in order.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "menus/high_score_table.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

bool sameTable(const HighScoreList& a, const HighScoreList& b) {
  for (int i = 0; i < kHighScoreCount; ++i)
    if (std::strcmp(a[i].name.data(), b[i].name.data()) != 0 || a[i].score != b[i].score) return false;
  return true;
}

}  // namespace

// The first four bytes: a score to enter under the name "Fuzz"; the rest: the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  int32_t score;
  std::memcpy(&score, data, 4);
  const std::size_t fileSize = size - 4 < kHighScoreFileMax ? size - 4 : kHighScoreFileMax;
  HighScoreList table = readHighScores(data + 4, fileSize);
  for (const HighScoreEntry& entry : table) check(std::memchr(entry.name.data(), '\0', entry.name.size()) != nullptr);

  uint8_t bytes[kHighScoreFileMax];
  const std::size_t written = writeHighScores(table, bytes);
  check(written <= kHighScoreFileMax);
  check(sameTable(readHighScores(bytes, written), table));

  // Ten passes put any ten entries in order, a table from a damaged file too.
  if (enterHighScore(table, "Fuzz", score))
    for (int i = 0; i + 1 < kHighScoreCount; ++i) check(table[i].score >= table[i + 1].score);
  return 0;
}
