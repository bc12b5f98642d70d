#pragma once
// A player's file: what is kept between runs, in the file's own layout
// (little-endian, no header). One reader and one writer; nothing else
// touches the bytes.
#include <array>
#include <cstddef>
#include <cstdint>

constexpr int kSavedWords = 7;
constexpr int kSavedWordLetters = 7;
constexpr int kPlayerKeyCount = 5;
constexpr std::size_t kPlayerRecordMax = 79;  // the longest record
constexpr std::size_t kPlayerReadSize = 81;   // what the reader takes from a file
constexpr int kLastLevelIndex = 19;
constexpr int kHardest = 2;

struct PlayerRecord {
  int16_t levelIndex = 0;  // from 0
  int16_t heroFigure = 0;  // 1 the left-hand figure, 0 the right-hand one
  int32_t wordsOffset = 0;
  int32_t score = 0;
  std::array<std::array<char, kSavedWordLetters + 1>, kSavedWords> words{};  // each terminated
  int16_t difficulty = 0;
  int16_t keysRedefined = 0;
  // Scan codes in file order: right, left, up, down, slime. Written only
  // while keysRedefined is set.
  std::array<uint8_t, kPlayerKeyCount> keys{};
  int16_t joystickOn = 0;
};

// The record's bytes into `out`; gives their number (at most kPlayerRecordMax).
std::size_t writePlayerRecord(const PlayerRecord& record, uint8_t (&out)[kPlayerRecordMax]);

// Reads a record from the first `size` bytes of a file. False when the bytes
// are not a whole record whose values the game can use: too short, a level,
// figure or difficulty out of range, a word longer than 7 letters or not
// a-z, a scan code outside the key table. Keys that would take Esc, Q or
// Left Shift are kept but not put in force.
bool readPlayerRecord(const uint8_t* data, std::size_t size, PlayerRecord& record);

// Whether scan code `code` may be one of the player's own keys: Esc and Q
// stay the ways to the menu and out, Left Shift is not a key of its own.
bool playerKeyAllowed(uint8_t code);
