#pragma once
// Little-endian words, as every file of the game stores them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "source_error.h"

namespace tools {

inline void putWord(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

inline void putLong(std::vector<std::uint8_t>& out, std::uint32_t value) {
  putWord(out, static_cast<int>(value & 0xFFFF));
  putWord(out, static_cast<int>(value >> 16));
}

// Reads forward through a byte buffer; running past its end is a ToolError
// naming the offset, so a short file never reads out of bounds.
class ByteReader {
 public:
  ByteReader(const std::vector<std::uint8_t>& bytes, std::string what) : bytes_(bytes), what_(std::move(what)) {}
  std::int16_t signedWord();
  std::uint16_t word();
  std::uint8_t byte();
  std::size_t offset() const { return offset_; }
  std::size_t left() const { return bytes_.size() - offset_; }

 private:
  void need(std::size_t count);
  const std::vector<std::uint8_t>& bytes_;
  std::string what_;
  std::size_t offset_ = 0;
};

inline void ByteReader::need(std::size_t count) {
  if (left() < count) throw ToolError(what_ + ": ends early at byte " + std::to_string(bytes_.size()));
}
inline std::uint8_t ByteReader::byte() {
  need(1);
  return bytes_[offset_++];
}
inline std::uint16_t ByteReader::word() {
  need(2);
  std::uint16_t value = static_cast<std::uint16_t>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
  offset_ += 2;
  return value;
}
inline std::int16_t ByteReader::signedWord() { return static_cast<std::int16_t>(word()); }

}  // namespace tools
