#pragma once
// A rectangle of colour indices to draw into: a display page or a buffer.
// Every copy and fill goes through the clipping helpers here, so nothing
// writes outside the surface whatever rectangle a caller passes.
#include <cstdint>

namespace gfx {

struct Surface {
  uint8_t* pixels = nullptr;  // row-major, width bytes a row
  int width = 0;
  int height = 0;
  bool valid() const { return pixels != nullptr && width > 0 && height > 0; }
  uint8_t* row(int y) const { return pixels + static_cast<long>(y) * width; }
};

// Inclusive corners, as the game gives them.
struct Rect {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  int width() const { return x2 - x1 + 1; }
  int height() const { return y2 - y1 + 1; }
  bool empty() const { return x2 < x1 || y2 < y1; }
};

// Coordinates beyond this are a caller's mistake, refused before any
// arithmetic on them could overflow (the game's own are 16-bit).
constexpr int kCoordinateLimit = 1 << 20;
inline bool reasonable(int value) { return value > -kCoordinateLimit && value < kCoordinateLimit; }
inline bool reasonable(const Rect& r) {
  return reasonable(r.x1) && reasonable(r.y1) && reasonable(r.x2) && reasonable(r.y2);
}

enum class BlitOp { copy = 0, andOp = 1, orOp = 2, xorOp = 3 };
bool blitOpFromInt(int operation, BlitOp& op);

// Copies `from` (a rectangle of `source`) to `target` with its top-left at
// (x, y), combining pixels by `op`. Both sides are clipped; source and
// target may be the same surface and overlap. Non-zero when the surfaces are
// unusable or the rectangle is inverted.
int blit(const Surface& source, Rect from, const Surface& target, int x, int y, BlitOp op);

// Fills the part of `area` that lies on the surface.
void fillRect(const Surface& target, Rect area, uint8_t colour);

// While off, the kit's copies, fills and text check and clip as ever,
// answer the same, and change no pixel: for frames played only to see what
// comes of them, whose picture nobody sees. On unless a caller turns it off.
void drawPixels(bool on);
bool pixelsDrawn();

}  // namespace gfx
