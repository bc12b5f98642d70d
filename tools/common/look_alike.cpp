/*
 * Measures how different two pictures look by reducing both to the same coarse grid of mean
 * colours, so their sizes need not match.
 */
#include "look_alike.h"

#include <array>
#include <cmath>

namespace tools {

namespace {

constexpr int kPatches = 6;

struct Patch {
  double r = 0, g = 0, b = 0;
};

std::array<Patch, kPatches * kPatches> thumbnail(const IndexedPicture& picture) {
  std::array<Patch, kPatches * kPatches> patches{};
  std::array<int, kPatches * kPatches> counts{};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Scales the place to the grid: in a 48x48 picture, pixel (20, 10) falls in column 2, row 1,
      // which is index 8.
      const int index = y * kPatches / picture.height * kPatches + x * kPatches / picture.width;
      const Rgba& colour = kEgaColours[picture.at(x, y) & 15];
      patches[index].r += colour.r, patches[index].g += colour.g, patches[index].b += colour.b;
      ++counts[index];
    }
  }
  for (std::size_t i = 0; i < patches.size(); ++i) {
    // A picture under 6 pixels on a side leaves some patches without pixels; they stay black.
    if (counts[i] == 0) continue;
    patches[i].r /= counts[i], patches[i].g /= counts[i], patches[i].b /= counts[i];
  }
  return patches;
}

}  // namespace

double pictureDifference(const IndexedPicture& a, const IndexedPicture& b) {
  const auto left = thumbnail(a), right = thumbnail(b);
  double sum = 0;
  for (std::size_t i = 0; i < left.size(); ++i) {
    const double dr = left[i].r - right[i].r, dg = left[i].g - right[i].g, db = left[i].b - right[i].b;
    sum += dr * dr + dg * dg + db * db;
  }
  // Root mean square over the patches, divided by the greatest possible colour distance.
  return std::sqrt(sum / static_cast<double>(left.size()) / (3.0 * 255.0 * 255.0));
}

}  // namespace tools
