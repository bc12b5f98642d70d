#include "kits/graphics/surface.h"

#include <algorithm>
#include <cstring>

namespace gfx {

bool blitOpFromInt(int operation, BlitOp& op) {
  if (operation < 0 || operation > 3) return false;
  op = static_cast<BlitOp>(operation);
  return true;
}

namespace {

// Shrinks the copy so that both its source and its target lie on their surfaces.
bool clipCopy(const Surface& source, Rect& from, const Surface& target, int& x, int& y) {
  auto clipAxis = [](int& lo, int& hi, int& to, int sourceSize, int targetSize) {
    if (lo < 0) {
      to -= lo;
      lo = 0;
    }
    if (to < 0) {
      lo -= to;
      to = 0;
    }
    hi = std::min({hi, sourceSize - 1, lo + (targetSize - 1 - to)});
    return hi >= lo;
  };
  return clipAxis(from.x1, from.x2, x, source.width, target.width) &&
         clipAxis(from.y1, from.y2, y, source.height, target.height);
}

// Eight pixels at a time, then the rest one by one.
template <typename Combine>
void combineWords(uint8_t* to, const uint8_t* from, int count, Combine combine) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t a, b;
    std::memcpy(&a, to + i, 8);
    std::memcpy(&b, from + i, 8);
    a = combine(a, b);
    std::memcpy(to + i, &a, 8);
  }
  for (; i < count; ++i) to[i] = static_cast<uint8_t>(combine(to[i], from[i]));
}

// Rows of up to 32 bytes (tiles, borders, small sprites) without a library
// call: every byte is loaded before any is stored, so overlap is safe.
[[gnu::always_inline]] inline void moveShortRow(uint8_t* to, const uint8_t* from, int count) {
  uint64_t a, b, c, d;
  if (count >= 16) {
    std::memcpy(&a, from, 8);
    std::memcpy(&b, from + 8, 8);
    std::memcpy(&c, from + count - 16, 8);
    std::memcpy(&d, from + count - 8, 8);
    std::memcpy(to, &a, 8);
    std::memcpy(to + 8, &b, 8);
    std::memcpy(to + count - 16, &c, 8);
    std::memcpy(to + count - 8, &d, 8);
  } else if (count >= 8) {
    std::memcpy(&a, from, 8);
    std::memcpy(&b, from + count - 8, 8);
    std::memcpy(to, &a, 8);
    std::memcpy(to + count - 8, &b, 8);
  } else {
    uint8_t bytes[8];
    for (int i = 0; i < count; ++i) bytes[i] = from[i];
    for (int i = 0; i < count; ++i) to[i] = bytes[i];
  }
}

void combineRow(uint8_t* to, const uint8_t* from, int count, BlitOp op) {
  switch (op) {
    case BlitOp::copy:
      if (count <= 32)
        moveShortRow(to, from, count);
      else
        std::memmove(to, from, count);
      break;
    case BlitOp::andOp:
      combineWords(to, from, count, [](uint64_t a, uint64_t b) { return a & b; });
      break;
    case BlitOp::orOp:
      combineWords(to, from, count, [](uint64_t a, uint64_t b) { return a | b; });
      break;
    case BlitOp::xorOp:
      combineWords(to, from, count, [](uint64_t a, uint64_t b) { return a ^ b; });
      break;
  }
}

bool drawing = true;

}  // namespace

void drawPixels(bool on) { drawing = on; }
bool pixelsDrawn() { return drawing; }

int blit(const Surface& source, Rect from, const Surface& target, int x, int y, BlitOp op) {
  if (!source.valid() || !target.valid() || from.empty() || !reasonable(from) || !reasonable(x) || !reasonable(y))
    return 1;
  if (!clipCopy(source, from, target, x, y)) return 0;  // nothing of it is on the surfaces
  if (!drawing) return 0;
  const int width = from.width();
  const int height = from.height();
  // Within one surface, a copy downwards walks the rows from the bottom so
  // that it does not read rows it has already written.
  const bool upwards = source.pixels == target.pixels && y > from.y1;
  if (!upwards && (op == BlitOp::copy || source.pixels != target.pixels)) {
    // The common cases, tiles, pages and sprites: row after row, top to bottom.
    // Strides in locals: the stores through bytes could otherwise alias them.
    const long fromStride = source.width, toStride = target.width;
    const uint8_t* fromRow = source.row(from.y1) + from.x1;
    uint8_t* toRow = target.row(y) + x;
    const auto eachRow = [&](auto combine) {
      for (int i = 0; i < height; ++i, fromRow += fromStride, toRow += toStride) combine(toRow, fromRow, width);
    };
    switch (op) {
      case BlitOp::copy:
        if (width == fromStride && width == toStride)  // whole rows: one block
          std::memmove(toRow, fromRow, static_cast<std::size_t>(width) * height);
        else if (width == 16)  // a tile: one 16-byte move a row
          eachRow([](uint8_t* to, const uint8_t* from, int) {
            uint8_t bytes[16];
            std::memcpy(bytes, from, 16);
            std::memcpy(to, bytes, 16);
          });
        else if (width <= 32)
          eachRow(moveShortRow);
        else
          eachRow([](uint8_t* to, const uint8_t* from, int count) { std::memmove(to, from, count); });
        break;
      case BlitOp::andOp:
        eachRow([](uint8_t* to, const uint8_t* from, int count) {
          combineWords(to, from, count, [](uint64_t a, uint64_t b) { return a & b; });
        });
        break;
      case BlitOp::orOp:
        eachRow([](uint8_t* to, const uint8_t* from, int count) {
          combineWords(to, from, count, [](uint64_t a, uint64_t b) { return a | b; });
        });
        break;
      case BlitOp::xorOp:
        eachRow([](uint8_t* to, const uint8_t* from, int count) {
          combineWords(to, from, count, [](uint64_t a, uint64_t b) { return a ^ b; });
        });
        break;
    }
    return 0;
  }
  for (int i = 0; i < height; ++i) {
    const int row = upwards ? height - 1 - i : i;
    // With the same rows on both sides the element-wise AND/OR/XOR must not
    // read what it just wrote either: memmove handles copy; for the rest copy
    // the row aside first.
    const uint8_t* fromRow = source.row(from.y1 + row) + from.x1;
    uint8_t* toRow = target.row(y + row) + x;
    if (op != BlitOp::copy && source.pixels == target.pixels && from.y1 + row == y + row && x > from.x1) {
      uint8_t aside[1024];
      for (int done = width; done > 0;) {
        // Walk from the right end so that each chunk is read before it is overwritten.
        const int chunk = std::min(done, static_cast<int>(sizeof aside));
        done -= chunk;
        std::memcpy(aside, fromRow + done, chunk);
        combineRow(toRow + done, aside, chunk, op);
      }
    } else {
      combineRow(toRow, fromRow, width, op);
    }
  }
  return 0;
}

void fillRect(const Surface& target, Rect area, uint8_t colour) {
  if (!target.valid() || area.empty() || !reasonable(area)) return;
  area.x1 = std::max(area.x1, 0);
  area.y1 = std::max(area.y1, 0);
  area.x2 = std::min(area.x2, target.width - 1);
  area.y2 = std::min(area.y2, target.height - 1);
  if (area.empty() || !drawing) return;
  for (int y = area.y1; y <= area.y2; ++y) std::memset(target.row(y) + area.x1, colour, area.width());
}

}  // namespace gfx
