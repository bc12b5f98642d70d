#pragma once
// Bytes for the picture decoder, from memory or from an open DOS file, read
// in chunks through a scratch buffer.
#include <cstddef>
#include <cstdint>

namespace gfx {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to count bytes into out: the number read, 0 at the end, negative on error.
  virtual int read(uint8_t* out, int count) = 0;
};

class MemorySource : public ByteSource {
 public:
  MemorySource(const uint8_t* data, size_t size) : data_(data), left_(size) {}
  int read(uint8_t* out, int count) override;

 private:
  const uint8_t* data_;
  size_t left_;
};

// Reads from the current position of a file opened with pc::dosOpen, at
// most `limit` bytes (a library member ends where its length says).
class DosFileSource : public ByteSource {
 public:
  explicit DosFileSource(int handle, uint32_t limit = UINT32_MAX) : handle_(handle), left_(limit) {}
  int read(uint8_t* out, int count) override;

 private:
  int handle_;
  uint32_t left_;
};

class ByteStream {
 public:
  ByteStream(ByteSource& source, uint8_t* scratch, int scratchSize)
      : source_(source), buffer_(scratch), capacity_(scratchSize) {}
  bool next(uint8_t& byte) {
    if (position_ == length_ && !refill()) return false;
    byte = buffer_[position_++];
    return true;
  }
  bool readExact(uint8_t* out, int count);

 private:
  bool refill();
  ByteSource& source_;
  uint8_t* buffer_;
  int capacity_;
  int position_ = 0;
  int length_ = 0;
};

}  // namespace gfx
