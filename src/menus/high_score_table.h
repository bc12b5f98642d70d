#pragma once
// The ten best games of the episode and the file that keeps them: ten
// entries back to back, each the name, a NUL and the score as a
// little-endian int32.
#include <array>
#include <cstddef>
#include <cstdint>

constexpr int kHighScoreCount = 10;
constexpr int kPlayerNameMax = 8;
constexpr std::size_t kHighScoreFileMax = kHighScoreCount * (kPlayerNameMax + 1 + 4);  // 130

struct HighScoreEntry {
  std::array<char, kPlayerNameMax + 1> name{};  // terminated; empty for an unused place
  int32_t score = 0;
};
using HighScoreList = std::array<HighScoreEntry, kHighScoreCount>;  // entry 0 the best

// The table from the first `size` bytes of a file. Entries the bytes do not
// reach whole (a name without its NUL in 9 bytes, a score cut short) and
// all after them stay empty.
HighScoreList readHighScores(const uint8_t* data, std::size_t size);
// The file's bytes; gives their number.
std::size_t writeHighScores(const HighScoreList& table, uint8_t (&out)[kHighScoreFileMax]);

// Enters `name` with `score`: not at all below the tenth; an entry of that
// name only raises its score; a new name takes the tenth place; then ten
// passes of neighbour swaps put the table in order, equal scores keeping
// theirs. False when the table did not change (nothing to write).
bool enterHighScore(HighScoreList& table, const char* name, int32_t score);
