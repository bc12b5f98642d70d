/*
 * Converts pictures between full colour and the 16 EGA colours, lays translucent ones over a
 * ground, and scales them down onto a square. Both directions of the colour conversion share one
 * table, in which a colour's position is its number. Scaling flattens the picture through
 * overGround first, so the averaging deals with opaque colours only.
 */
#include "picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "source_error.h"

namespace tools {

// The order is fixed: indexed pixels store positions in this table, so moving an entry would
// recolour existing pictures.
const std::array<Rgba, 16> kEgaColours = {{
    {0x00, 0x00, 0x00, 255},
    {0x00, 0x00, 0xAA, 255},
    {0x00, 0xAA, 0x00, 255},
    {0x00, 0xAA, 0xAA, 255},
    {0xAA, 0x00, 0x00, 255},
    {0xAA, 0x00, 0xAA, 255},
    {0xAA, 0x55, 0x00, 255},
    {0xAA, 0xAA, 0xAA, 255},
    {0x55, 0x55, 0x55, 255},
    {0x55, 0x55, 0xFF, 255},
    {0x55, 0xFF, 0x55, 255},
    {0x55, 0xFF, 0xFF, 255},
    {0xFF, 0x55, 0x55, 255},
    {0xFF, 0x55, 0xFF, 255},
    {0xFF, 0xFF, 0x55, 255},
    {0xFF, 0xFF, 0xFF, 255},
}};

// The comparison includes alpha, so a colour that is not opaque never matches.
int egaColourOf(const Rgba& colour) {
  for (int i = 0; i < 16; ++i)
    if (kEgaColours[i] == colour) return i;
  return -1;
}

// Compares squared distances and ignores alpha; a tie goes to the lower number. Grey 128 in all
// channels is 42 from 170 and 43 from 85, so it becomes colour 7.
int nearestEgaColour(const Rgba& colour) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 16; ++i) {
    const long dr = colour.r - kEgaColours[i].r, dg = colour.g - kEgaColours[i].g, db = colour.b - kEgaColours[i].b;
    const long distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) bestDistance = distance, best = i;
  }
  return best;
}

IndexedPicture toEgaColours(const RgbaPicture& picture, bool nearest, const std::string& what) {
  IndexedPicture result(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Rgba& colour = picture.at(x, y);
      // With `nearest`, a translucent pixel is matched by its plain RGB, with no ground mixed in;
      // callers who want one must use overGround before this.
      int index = colour.a == 255 ? egaColourOf(colour) : -1;
      if (index < 0 && !nearest) {
        char text[160];
        if (colour.a != 255) {
          std::snprintf(text, sizeof text, "pixel (%d, %d) is not opaque (alpha %d)", x, y, colour.a);
        } else {
          std::snprintf(text, sizeof text, "pixel (%d, %d) is #%02X%02X%02X, not one of the 16 colours", x, y, colour.r,
                        colour.g, colour.b);
        }
        throw ToolError(what + ": " + text + " (--nearest maps every pixel to the nearest colour)");
      }
      result.at(x, y) = static_cast<std::uint8_t>(index >= 0 ? index : nearestEgaColour(colour));
    }
  }
  return result;
}

RgbaPicture toRgba(const IndexedPicture& picture) {
  RgbaPicture result{picture.width, picture.height, {}};
  for (std::uint8_t index : picture.pixels) result.pixels.push_back(kEgaColours[index & 15]);
  return result;
}

// Adding 127 rounds to the nearest value: 0 over 255 at alpha 128 gives (32385 + 127) / 255 = 127.
// Alpha 255 returns the colour exactly and alpha 0 the ground.
RgbaPicture overGround(const RgbaPicture& picture, const Rgba& ground) {
  RgbaPicture result = picture;
  for (Rgba& pixel : result.pixels) {
    auto blend = [&](std::uint8_t c, std::uint8_t g) {
      return static_cast<std::uint8_t>((c * pixel.a + g * (255 - pixel.a) + 127) / 255);
    };
    pixel = {blend(pixel.r, ground.r), blend(pixel.g, ground.g), blend(pixel.b, ground.b), 255};
  }
  return result;
}

namespace {

// The share of source pixel i (of n) inside the destination span [from, to).
double overlap(int i, double from, double to) {
  // Pixel 2 covers [2, 3), so a span from 1.5 to 2.25 takes 0.25 of it; without contact the result
  // is 0.
  return std::max(0.0, std::min<double>(i + 1, to) - std::max<double>(i, from));
}

}  // namespace

RgbaPicture fitOnSquare(const RgbaPicture& picture, int box, int square, const Rgba& groundColour) {
  const RgbaPicture ground = overGround(picture, groundColour);
  // The limit of 1 means that small pictures are never enlarged. A 200x100 picture in a box of 50
  // gets scale 0.25 and becomes 50x25. Both sides must be above zero, as they are divisors here.
  const double scale =
      std::min(1.0, std::min(static_cast<double>(box) / picture.width, static_cast<double>(box) / picture.height));
  // At least one pixel remains, so a very thin picture does not vanish.
  const int width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
  RgbaPicture result{square, square, std::vector<Rgba>(static_cast<std::size_t>(square) * square, groundColour)};
  // The scaled picture must fit the square, since pixels are stored without a bounds check. An odd
  // spare pixel goes to the right or bottom.
  const int left = (square - width) / 2, top = (square - height) / 2;
  // Steps come from the rounded size, not from the scale, so the result spans the source exactly.
  const double stepX = static_cast<double>(picture.width) / width, stepY = static_cast<double>(picture.height) / height;
  for (int y = 0; y < height; ++y) {
    const double y0 = y * stepY, y1 = (y + 1) * stepY;
    for (int x = 0; x < width; ++x) {
      const double x0 = x * stepX, x1 = (x + 1) * stepX;
      double sum[3] = {0, 0, 0}, weight = 0;
      // The + 1 takes in a last row that is only partly covered: from 2.5 to 5, rows 2 to 5 weigh
      // 0.5, 1, 1 and 0. The min stops at the picture's edge.
      for (int sy = static_cast<int>(y0); sy < std::min<int>(picture.height, static_cast<int>(y1) + 1); ++sy) {
        const double wy = overlap(sy, y0, y1);
        for (int sx = static_cast<int>(x0); sx < std::min<int>(picture.width, static_cast<int>(x1) + 1); ++sx) {
          const double w = wy * overlap(sx, x0, x1);
          const Rgba& c = ground.at(sx, sy);
          sum[0] += w * c.r, sum[1] += w * c.g, sum[2] += w * c.b, weight += w;
        }
      }
      // Dividing by the weight actually gathered gives a true mean, and 0.5 rounds it.
      auto mean = [&](double s) { return static_cast<std::uint8_t>(std::clamp(s / weight + 0.5, 0.0, 255.0)); };
      result.at(left + x, top + y) = {mean(sum[0]), mean(sum[1]), mean(sum[2]), 255};
    }
  }
  return result;
}

}  // namespace tools
