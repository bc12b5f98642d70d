#include "kits/graphics/pcx_decode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace gfx {

static_assert(std::endian::native == std::endian::little, "plane spreading writes pixels as little-endian words");

namespace {

// For each plane byte, the eight pixels it covers as the bytes of a word,
// leftmost (bit 7) first, each 0 or 1.
constexpr std::array<uint64_t, 256> makeSpreadTable() {
  std::array<uint64_t, 256> table{};
  for (int value = 0; value < 256; ++value)
    for (int bit = 0; bit < 8; ++bit)
      if (value & (0x80 >> bit)) table[value] |= uint64_t{1} << (8 * bit);
  return table;
}
constexpr std::array<uint64_t, 256> kSpread = makeSpreadTable();

// Run-length decoding that carries a run over from one line to the next,
// as some writers let runs cross lines.
class RunReader {
 public:
  explicit RunReader(ByteStream& stream) : stream_(stream) {}
  bool fill(uint8_t* out, int count) {
    while (count > 0) {
      if (runLeft_ > 0) {
        const int n = std::min(count, runLeft_);
        std::memset(out, runValue_, n);
        out += n;
        count -= n;
        runLeft_ -= n;
        continue;
      }
      uint8_t byte = 0;
      if (!stream_.next(byte)) return false;
      if ((byte & 0xC0) != 0xC0) {  // a byte that stands for itself
        *out++ = byte;
        --count;
        continue;
      }
      runLeft_ = byte & 0x3F;
      if (!stream_.next(runValue_)) return false;
    }
    return true;
  }
  // True when the data ended with the last line: no run reaching past it
  // and no byte after it.
  bool endedExactly() {
    uint8_t byte = 0;
    return runLeft_ == 0 && !stream_.next(byte);
  }

 private:
  ByteStream& stream_;
  int runLeft_ = 0;
  uint8_t runValue_ = 0;
};

void assembleRow(const PcxHeader& header, const uint8_t* line, uint8_t* pixels) {
  const int bytesPerLine = header.bytesPerLine;
  if (header.bitsPerPixel == 4) {
    for (int x = 0; x < header.width; ++x) pixels[x] = (line[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
    return;
  }
  const int groups = (header.width + 7) / 8;
  for (int i = 0; i < groups; ++i) {
    uint64_t eight = 0;
    for (int plane = 0; plane < header.planes; ++plane) eight |= kSpread[line[plane * bytesPerLine + i]] << plane;
    std::memcpy(pixels + 8 * i, &eight, 8);
  }
}

}  // namespace

int readPcxHeader(ByteStream& stream, PcxHeader& header) {
  uint8_t bytes[kPcxHeaderSize];
  if (!stream.readExact(bytes, kPcxHeaderSize)) return 1;
  return parsePcxHeader(bytes, header);
}

int decodePcxPixels(ByteStream& stream, const PcxHeader& header, const Surface& target, int x, int y, PcxEnd end) {
  if (!target.valid() || !reasonable(x) || !reasonable(y)) return 1;
  std::array<uint8_t, 4 * kMaxPcxLineBytes> line;
  std::array<uint8_t, kMaxPcxSide + 8> pixels;
  const int lineBytes = header.planes * header.bytesPerLine;
  // The columns of the picture that land on the surface.
  const int firstColumn = std::max(0, -x);
  const int lastColumn = std::min(header.width, target.width - x) - 1;
  RunReader runs(stream);
  for (int row = 0; row < header.height; ++row) {
    if (!runs.fill(line.data(), lineBytes)) return 2;
    const int targetRow = y + row;
    if (targetRow < 0 || targetRow >= target.height || lastColumn < firstColumn) continue;
    assembleRow(header, line.data(), pixels.data());
    std::memcpy(target.row(targetRow) + x + firstColumn, pixels.data() + firstColumn, lastColumn - firstColumn + 1);
  }
  if (end == PcxEnd::exact && !runs.endedExactly()) return 3;
  return 0;
}

int decodePcx(ByteStream& stream, const Surface& target, int x, int y, PcxEnd end) {
  PcxHeader header;
  if (const int result = readPcxHeader(stream, header)) return result;
  return decodePcxPixels(stream, header, target, x, y, end);
}

}  // namespace gfx
