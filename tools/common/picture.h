#pragma once
// Pictures as the tools handle them: full-colour ones read from PNG files
// and fonts, and 16-colour ones in the game's palette.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

struct RgbaPicture {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;  // row by row
  Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct IndexedPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // colours 0-15, row by row
  IndexedPicture() = default;
  IndexedPicture(int w, int h, std::uint8_t colour = 0)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, colour) {}
  std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const IndexedPicture&) const = default;
};

// The 16 EGA colours the game's pictures are drawn in.
extern const std::array<Rgba, 16> kEgaColours;

// The colour's number, or -1 when it is none of the 16.
int egaColourOf(const Rgba& colour);
// The nearest of the 16, by distance in RGB.
int nearestEgaColour(const Rgba& colour);

// Maps a picture to the 16 colours. Without `nearest`, a pixel that is not
// exactly one of them (or not opaque) is a ToolError naming `what` and its place.
IndexedPicture toEgaColours(const RgbaPicture& picture, bool nearest, const std::string& what);
RgbaPicture toRgba(const IndexedPicture& picture);

inline constexpr Rgba kWhite{255, 255, 255, 255};

// Puts colour over an opaque ground, white for most word pictures.
RgbaPicture overGround(const RgbaPicture& picture, const Rgba& ground);

// Scales down by area averaging to fit inside `box` x `box`, keeping the
// shape, and centres the result on a `square` x `square` picture of the ground.
RgbaPicture fitOnSquare(const RgbaPicture& picture, int box, int square, const Rgba& ground);
inline RgbaPicture fitOnWhiteSquare(const RgbaPicture& picture, int box, int square) {
  return fitOnSquare(picture, box, square, kWhite);
}

}  // namespace tools
