// The floating points ("20", "Bonus #1") are drawn over the level in light
// magenta and yellow, frame by frame in turn: on every wall an lq3 level
// shows behind its frames and items, both must stand out enough for a child
// to read them. The lowest contrast of every level of both episodes is
// printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "level_file.h"
#include "level_source.h"
#include "picture.h"
#include "picture_source.h"
#include "text_source.h"

namespace {

constexpr std::array<int, 2> kPopupColours = {13, 14};
constexpr double kReadable = 3.0;  // the contrast asked of large lettering

double luminance(int colour) {
  const tools::Rgba rgb = tools::kEgaColours[colour];
  auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb.r) + 0.7152 * channel(rgb.g) + 0.0722 * channel(rgb.b);
}

double contrast(int a, int b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of a tile's square is drawn in.
int groundColour(const tools::IndexedPicture& sheet, int value) {
  std::array<int, 16> counts{};
  const int x0 = 16 * (value % 20), y0 = 16 * (value / 20);
  for (int y = y0; y < y0 + 16; ++y)
    for (int x = x0; x < x0 + 16; ++x) ++counts[sheet.at(x, y) & 15];
  return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

struct Wall {
  int tile;    // the tile value, or -1 for the level's background
  int colour;  // its ground colour
};

// The open tiles (no ground or ladder in them) that cover a twentieth of the
// open part of the level or more: the walls the points float over.
std::vector<Wall> wallsOf(const tools::LevelFile& level, const tools::IndexedPicture& sheet) {
  std::map<int, int> counts;
  int open = 0;
  for (int row = 0; row < level.height; ++row)
    for (int column = 0; column < level.width; ++column) {
      bool empty = true;
      for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) {
          const uint8_t cell = level.cellAt(2 * column + c, 2 * row + r);
          empty = empty && cell != tools::kSolidCell && cell != tools::kLadderCell;
        }
      if (!empty) continue;
      ++open;
      const uint8_t tile = level.tileAt(column, row);
      ++counts[tile == tools::kNoTile ? -1 : tile];
    }
  std::vector<Wall> walls;
  for (const auto& [tile, count] : counts) {
    if (20 * count < open) continue;
    if (tile >= 0)
      walls.push_back({tile, groundColour(sheet, tile)});
    else if (level.dropPicture == 0)
      walls.push_back({tile, level.backgroundColour < 16 ? level.backgroundColour : 0});
  }
  return walls;
}

TEST(PopupContrast, PointsStandOutOnEveryWallOfEveryLevel) {
  int levels = 0;
  for (const char* episode : {"lq3", "lq2"}) {
    const std::filesystem::path folder = std::filesystem::path(LQ_CONTENT_DIR) / episode;
    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "levels"))
      if (entry.path().extension() == ".level") sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());
    for (const std::filesystem::path& source : sources) {
      ++levels;
      const tools::LevelFile level = tools::parseLevelSource(source.string(), tools::readWholeFile(source.string()));
      const std::string sheetName = "back" + std::to_string(level.backPicture) + ".lq.sheet";
      const tools::IndexedPicture sheet = tools::loadPicture((folder / "main" / sheetName).string());
      double lowest = 21;
      for (const Wall& wall : wallsOf(level, sheet))
        for (int popup : kPopupColours) {
          const double ratio = contrast(popup, wall.colour);
          lowest = std::min(lowest, ratio);
          if (std::string(episode) == "lq3") {
            EXPECT_GE(ratio, kReadable) << source.filename().string() << ": points in colour " << popup << " on tile "
                                        << wall.tile << " (colour " << wall.colour << ")";
          }
        }
      std::printf("%s: lowest contrast of the points %.2f\n", source.stem().string().c_str(), lowest);
    }
  }
  EXPECT_GT(levels, 0);
}

// At the exit the "500" of the no-slime bonus is written at the exit
// picture's top left, over each of the five frames of the door closing, in
// the same two colours; the last frame holds it longest.
TEST(PopupContrast, TheExitBonusStandsOutOnEveryFrameOfTheDoor) {
  const std::filesystem::path parts = std::filesystem::path(LQ_CONTENT_DIR) / "lq3" / "main" / "parts";
  constexpr int kTextWidth = 24, kTextHeight = 8;  // "500" in the 8x8 font
  for (int figure = 0; figure < 2; ++figure)
    for (int frame = 1; frame <= 5; ++frame) {
      const std::string name = "exit" + std::to_string(figure) + "_" + std::to_string(frame) + ".screen";
      const tools::IndexedPicture picture = tools::loadPicture((parts / name).string());
      for (int y = 0; y < kTextHeight; ++y)
        for (int x = 0; x < kTextWidth; ++x)
          for (int popup : kPopupColours)
            ASSERT_GE(contrast(popup, picture.at(x, y) & 15), kReadable)
                << name << ": \"500\" in colour " << popup << " at " << x << "," << y << " on colour "
                << (picture.at(x, y) & 15);
    }
}

}  // namespace
