#pragma once
// The monitor's picture enlarged into the window's own pixels by the CPU:
// each pixel repeated a whole number of times across; down, the same when
// the rows are a whole number of times the picture's, otherwise (the 4:3
// picture) the sharp enlargement is stretched to the height with each
// row that falls between two picture rows blended from both, so the rows
// stay even however tall the window is. Tables are worked out once per
// size, so a frame is little more than a copy.
#include <cstdint>
#include <vector>

#include "platform/sdl/sdl_layout.h"
#include "platform/sdl/sdl_pixels.h"

namespace pc {

class PictureScaler {
 public:
  // Draws `picture` at `layout` into 0xXXRRGGBB pixels `pitch` pixels apart:
  // only the window rows made from a picture row marked in `changedRows`
  // (one flag a picture row; empty: all of them). The window rows drawn, as
  // spans of first row and count, from the top of the picture.
  struct Span {
    int first = 0, count = 0;
  };
  std::vector<Span> draw(const ArgbPicture& picture, const PictureLayout& layout, uint32_t* target, int pitch,
                         const std::vector<uint8_t>& changedRows = {});

 private:
  struct Row {
    int upper = 0, lower = 0;  // picture rows
    uint32_t weight = 0;       // of the lower one, out of 256; 0 copies the upper
  };
  void prepare(const ArgbPicture& picture, const PictureLayout& layout);

  int sourceWidth_ = 0, sourceHeight_ = 0;
  PictureLayout layout_{};
  bool prepared_ = false;
  void widen(const uint32_t* row, uint32_t* out) const;
  // Picture row `row` widened, made once a drawing.
  const uint32_t* wide(const ArgbPicture& picture, int row);

  std::vector<int> columns_;       // picture column of each window column
  std::vector<Row> rows_;          // what makes each window row
  std::vector<uint32_t> wide_;     // the picture's rows widened to the window
  std::vector<uint8_t> widened_;   // which of them this drawing has made
  std::vector<uint32_t> blended_;  // two picture rows blended, before widening
};

}  // namespace pc
