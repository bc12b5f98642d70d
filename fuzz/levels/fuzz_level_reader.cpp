// Any bytes given to the level file reader either read into the grids and
// tables or are refused, without a read or write past either; what reads
// has counts within the tables.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "grid_blocks.h"
#include "levels/level_reader.h"
#include "records/level_tables.h"
#include "records/resident.h"

namespace {

// The file in memory, handed out in pieces of the sizes the reader asks for.
class MemoryLevel : public LevelBytes {
 public:
  MemoryLevel(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  int read(uint8_t* into, int count) override {
    const std::size_t n = std::min(static_cast<std::size_t>(count), size_ - at_);
    std::memcpy(into, data_ + at_, n);
    at_ += n;
    return static_cast<int>(n);
  }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

bool allocateOnce() {
  allocateGridBlocks();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const bool allocated = allocateOnce();
  (void)allocated;
  MemoryLevel file(data, size);
  LevelHeader header;
  if (readLevelFile(file, residentMemory.scratch.get(), header) != LevelFault::none) return 0;
  if (murkleStartCount > kMaxMurkles || fallerCount > kMaxFallers || bucketCount > kMaxBuckets ||
      bookCount > kMaxBooks || bookCount + bucketCount > kMaxBooksAndBuckets || animatedCount > kMaxAnimatedTiles ||
      frontCount > kMaxFrontTiles)
    std::abort();
  return 0;
}
