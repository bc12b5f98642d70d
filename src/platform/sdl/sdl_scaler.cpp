/*
 * Enlarges a picture into the caller's pixel buffer with the help of size tables. These say which
 * picture column and which one or two picture rows make each window pixel, and are rebuilt only
 * when a size or the scale changes. Drawing walks the window rows downwards and copies the row
 * above, copies a widened picture row, or blends two and widens the result. Skipped rows keep what
 * the buffer held, so drawing by flagged rows needs the previous picture still there at the same
 * layout.
 */
#include "platform/sdl/sdl_scaler.h"

#include <algorithm>
#include <cstring>

namespace pc {
namespace {

uint32_t blend(uint32_t upper, uint32_t lower, uint32_t weight) {
  const uint32_t keep = 256 - weight;
  // Red and blue share one multiplication: the two weights add up to 256, so the sum fits 32 bits
  // and neither colour spills into the other. For example, 0 and 255 at weight 64 give 63.
  const uint32_t redBlue = ((upper & 0xFF00FF) * keep + (lower & 0xFF00FF) * weight) >> 8 & 0xFF00FF;
  const uint32_t green = ((upper & 0x00FF00) * keep + (lower & 0x00FF00) * weight) >> 8 & 0x00FF00;
  return 0xFF000000u | redBlue | green;
}

}  // namespace

void PictureScaler::prepare(const ArgbPicture& picture, const PictureLayout& layout) {
  // The position is not compared, as the tables do not depend on it; draw takes it from its own
  // argument.
  if (prepared_ && picture.width == sourceWidth_ && picture.height == sourceHeight_ && layout.scale == layout_.scale &&
      layout.width == layout_.width && layout.height == layout_.height)
    return;
  prepared_ = true;
  sourceWidth_ = picture.width;
  sourceHeight_ = picture.height;
  layout_ = layout;
  columns_.resize(static_cast<std::size_t>(layout.width));
  for (int x = 0; x < layout.width; ++x) columns_[x] = static_cast<int>(int64_t{x} * picture.width / layout.width);
  rows_.resize(static_cast<std::size_t>(layout.height));
  // The sharp enlargement has `enlarged` rows; window row y samples it at
  // the centre of its span, in 1/256 of an enlarged row.
  const int64_t enlarged = int64_t{picture.height} * layout.scale;
  // A 320x200 picture at scale 5 is shown 1200 rows high in 4:3, so each row is simply repeated 6
  // times and nothing is blended.
  const bool wholeRows = layout.height % picture.height == 0 && layout.height >= picture.height;
  for (int y = 0; y < layout.height; ++y) {
    Row& row = rows_[y];
    if (wholeRows) {
      row.upper = row.lower = static_cast<int>(int64_t{y} * picture.height / layout.height);
      continue;
    }
    // Taking off 256 before halving measures from the centre of an enlarged row. With 200 rows at
    // scale 3 shown 720 high, window row 3 gives 618, which is enlarged row 2 and 106/256: picture
    // row 0 blended with 106 parts of row 1. Window row 0 would come out negative, hence the floor
    // of 0.
    const int64_t at = std::max<int64_t>(0, ((2 * y + 1) * enlarged * 256 / layout.height - 256) / 2);
    const int64_t first = std::min(at / 256, enlarged - 1), second = std::min(first + 1, enlarged - 1);
    row.upper = static_cast<int>(first / layout.scale);
    row.lower = static_cast<int>(second / layout.scale);
    row.weight = row.upper == row.lower ? 0 : static_cast<uint32_t>(at % 256);
    // Without weight the lower row must not count, or draw would redo this window row when only
    // that one changed.
    if (row.weight == 0) row.lower = row.upper;
  }
}

// A picture row across the window: each pixel repeated, without a table
// when the enlargement is a whole number.
void PictureScaler::widen(const uint32_t* row, uint32_t* out) const {
  if (layout_.width == sourceWidth_ * layout_.scale) {
    const int times = layout_.scale;
    for (int x = 0; x < sourceWidth_; ++x, out += times) std::fill(out, out + times, row[x]);
    return;
  }
  for (int x = 0; x < layout_.width; ++x) out[x] = row[columns_[x]];
}

// Widens a row at its first use; draw must have sized the buffer and cleared the flags before.
const uint32_t* PictureScaler::wide(const ArgbPicture& picture, int row) {
  uint32_t* out = wide_.data() + static_cast<std::ptrdiff_t>(row) * layout_.width;
  if (!widened_[row]) {
    widen(picture.pixels.data() + static_cast<std::ptrdiff_t>(row) * picture.width, out);
    widened_[row] = 1;
  }
  return out;
}

std::vector<PictureScaler::Span> PictureScaler::draw(const ArgbPicture& picture, const PictureLayout& layout,
                                                     uint32_t* target, int pitch,
                                                     const std::vector<uint8_t>& changedRows) {
  prepare(picture, layout);
  wide_.resize(static_cast<std::size_t>(picture.height) * layout.width);
  // The picture's pixels may differ from the last drawing's, so rows widened then are not used
  // again.
  widened_.assign(static_cast<std::size_t>(picture.height), 0);
  blended_.resize(static_cast<std::size_t>(picture.width));
  const uint32_t* previous = nullptr;
  const Row* previousRow = nullptr;
  std::vector<Span> drawn;
  for (int y = 0; y < layout.height; ++y) {
    uint32_t* out = target + static_cast<std::ptrdiff_t>(layout.y + y) * pitch + layout.x;
    const Row& row = rows_[y];
    if (!changedRows.empty() && !changedRows[row.upper] && !changedRows[row.lower]) {
      previousRow = nullptr;
      continue;
    }
    // Neighbouring rows join one span: rows 4, 5 and 6 become first 4, count 3.
    if (!drawn.empty() && drawn.back().first + drawn.back().count == y) {
      ++drawn.back().count;
    } else {
      drawn.push_back({y, 1});
    }
    // Rows made alike are equal in the window, so this one is copied from the target row above.
    if (previousRow && row.upper == previousRow->upper && row.lower == previousRow->lower &&
        row.weight == previousRow->weight) {
      std::memcpy(out, previous, sizeof(uint32_t) * static_cast<std::size_t>(layout.width));
    } else {
      if (row.weight == 0) {
        std::memcpy(out, wide(picture, row.upper), sizeof(uint32_t) * static_cast<std::size_t>(layout.width));
      } else {  // blended once a picture pixel, then widened
        const uint32_t* first = picture.pixels.data() + static_cast<std::ptrdiff_t>(row.upper) * picture.width;
        const uint32_t* second = picture.pixels.data() + static_cast<std::ptrdiff_t>(row.lower) * picture.width;
        for (int x = 0; x < picture.width; ++x) blended_[x] = blend(first[x], second[x], row.weight);
        widen(blended_.data(), out);
      }
    }
    previous = out;
    previousRow = &row;
  }
  return drawn;
}

}  // namespace pc
