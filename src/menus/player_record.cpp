/*
 * Turns a PlayerRecord into the bytes of a player's file and back. Writer and Reader walk the
 * bytes in one fixed order, so a field added or moved on one side must change on the other too.
 * The reading side builds a local record and hands it over only after every check has passed.
 */
#include "menus/player_record.h"

#include <cstring>

#include "menus/key_names.h"

namespace {

// Does no bounds check: the buffer must hold the longest record. That is 12 bytes of numbers, 7
// words of 8 bytes, 4 bytes of difficulty and key flag, 5 keys and 2 for the joystick, 79 in all.
class Writer {
 public:
  explicit Writer(uint8_t* out) : out_(out) {}
  void byte(uint8_t value) { out_[used_++] = value; }
  void word(int16_t value) {
    // Low byte first: 0x0102 goes out as 02, 01. The unsigned cast keeps the sign out of the
    // shift.
    for (int i = 0; i < 2; ++i) byte(static_cast<uint8_t>(static_cast<uint16_t>(value) >> (8 * i)));
  }
  void longWord(int32_t value) {
    for (int i = 0; i < 4; ++i) byte(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
  }
  std::size_t used() const { return used_; }

 private:
  uint8_t* out_;
  std::size_t used_ = 0;
};

class Reader {
 public:
  Reader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool byte(uint8_t& value) {
    // Running out of data is reported here, and the callers pass it on, so a short file fails at
    // the field it breaks off in.
    if (at_ >= size_) return false;
    value = data_[at_++];
    return true;
  }
  bool word(int16_t& value) {
    uint8_t low = 0, high = 0;
    if (!byte(low) || !byte(high)) return false;
    value = static_cast<int16_t>(low | (high << 8));
    return true;
  }
  bool longWord(int32_t& value) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t b = 0;
      if (!byte(b)) return false;
      bits |= static_cast<uint32_t>(b) << (8 * i);
    }
    value = static_cast<int32_t>(bits);
    return true;
  }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// A saved word: at most 7 letters a-z and its terminator.
bool readWord(Reader& in, std::array<char, kSavedWordLetters + 1>& word) {
  word.fill('\0');
  for (int i = 0;; ++i) {
    uint8_t c = 0;
    if (!in.byte(c)) return false;
    if (c == '\0') return true;
    // At i == 7 only the terminator is still accepted, so an eighth letter fails before it could
    // overwrite the closing zero in word[7].
    if (i == kSavedWordLetters || c < 'a' || c > 'z') return false;
    word[i] = static_cast<char>(c);
  }
}

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

bool playerKeyAllowed(uint8_t code) {
  return code >= 1 && code < kKeyNameCount && code != kEscapeScanCode && code != kQuitScanCode &&
         code != kLeftShiftScanCode;
}

std::size_t writePlayerRecord(const PlayerRecord& record, uint8_t (&out)[kPlayerRecordMax]) {
  std::memset(out, 0, sizeof out);
  Writer w(out);
  w.word(record.levelIndex);
  w.word(record.heroFigure);
  w.longWord(record.wordsOffset);
  w.longWord(record.score);
  for (const auto& word : record.words) {
    for (int i = 0; i < kSavedWordLetters && word[i] != '\0'; ++i) w.byte(static_cast<uint8_t>(word[i]));
    w.byte(0);
  }
  w.word(record.difficulty);
  w.word(record.keysRedefined);
  // The keys take no room when the flag is 0, so joystickOn then follows at once. The reader
  // branches on the same flag to stay in step.
  if (record.keysRedefined != 0)
    for (uint8_t key : record.keys) w.byte(key);
  w.word(record.joystickOn);
  return w.used();
}

bool readPlayerRecord(const uint8_t* data, std::size_t size, PlayerRecord& record) {
  Reader in(data, size);
  PlayerRecord r;
  if (!in.word(r.levelIndex) || !in.word(r.heroFigure) || !in.longWord(r.wordsOffset) || !in.longWord(r.score))
    return false;
  for (auto& word : r.words)
    if (!readWord(in, word)) return false;
  if (!in.word(r.difficulty) || !in.word(r.keysRedefined)) return false;
  if (r.keysRedefined != 0) {
    for (uint8_t& key : r.keys)
      if (!in.byte(key) || key == 0 || key >= kKeyNameCount) return false;
  }
  if (!in.word(r.joystickOn)) return false;
  if (!inRange(r.levelIndex, 0, kLastLevelIndex) || !inRange(r.heroFigure, 0, 1) || !inRange(r.difficulty, 0, kHardest))
    return false;
  r.keysRedefined = r.keysRedefined != 0 ? 1 : 0;
  r.joystickOn = r.joystickOn != 0 ? 1 : 0;
  // One key that is not allowed turns the whole set off, though the codes stay in the record.
  // Without redefined keys the array is still all zero and is not judged.
  for (uint8_t key : r.keys)
    if (r.keysRedefined && !playerKeyAllowed(key)) r.keysRedefined = 0;
  record = r;
  return true;
}
