// The hand-drawn sprites: the size the program cuts, and a background that
// the mask can take away without punching holes into the figure.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "pixel_art.h"
#include "text_source.h"

namespace {

// One family of sprite files: the start of their names, the size in pixels each must have, and how
// many files must begin that way.
struct SpriteKind {
  std::string prefix;
  int width, height, count;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SpriteKind; failures then name the prefix instead of dumping bytes.
void PrintTo(const SpriteKind& kind, std::ostream* out) { *out << kind.prefix; }

// Matches on the start of the name alone, so any other file beginning with the prefix is counted
// too. The order is whatever the directory gives.
std::vector<std::filesystem::path> spritesOf(const SpriteKind& kind) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(LQ_CONTENT_DIR) + "/lq3/main/parts"))
    if (entry.path().filename().string().starts_with(kind.prefix)) found.push_back(entry.path());
  return found;
}

// The pixels of the top-left colour that cannot be reached from the edge
// through that colour: the mask would make them holes in the figure.
int enclosedBackground(const tools::IndexedPicture& sprite) {
  const std::uint8_t background = sprite.at(0, 0);
  std::vector<bool> outside(sprite.pixels.size(), false);
  std::deque<std::pair<int, int>> queue;
  // The bounds test comes before the index is formed. A pixel is marked as it is queued, not as it
  // is taken out, so none is queued twice and the fill ends.
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= sprite.width || y >= sprite.height) return;
    const std::size_t at = static_cast<std::size_t>(y) * sprite.width + x;
    if (outside[at] || sprite.pixels[at] != background) return;
    outside[at] = true;
    queue.push_back({x, y});
  };
  // Seeded from all four edges, since a figure that touches an edge can split the background into
  // separate parts.
  for (int x = 0; x < sprite.width; ++x) visit(x, 0), visit(x, sprite.height - 1);
  for (int y = 0; y < sprite.height; ++y) visit(0, y), visit(sprite.width - 1, y);
  while (!queue.empty()) {
    auto [x, y] = queue.front();
    queue.pop_front();
    // Four neighbours only: background joined to the outside just by a diagonal step counts as
    // enclosed.
    visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
  }
  int enclosed = 0;
  for (std::size_t i = 0; i < sprite.pixels.size(); ++i) enclosed += sprite.pixels[i] == background && !outside[i];
  return enclosed;
}

class Sprites : public testing::TestWithParam<SpriteKind> {};

TEST_P(Sprites, HaveTheirSizeAndAClearBackground) {
  const SpriteKind& kind = GetParam();
  const std::vector<std::filesystem::path> files = spritesOf(kind);
  // Without this count a prefix that matches no file would pass, as the loop below would check
  // nothing.
  EXPECT_EQ(static_cast<int>(files.size()), kind.count);
  for (const auto& path : files) {
    const tools::IndexedPicture sprite = tools::parsePixelArt(path.string(), tools::readWholeFile(path.string()));
    EXPECT_EQ(sprite.width, kind.width) << path.filename();
    EXPECT_EQ(sprite.height, kind.height) << path.filename();
    EXPECT_EQ(enclosedBackground(sprite), 0) << path.filename();
  }
}

TEST(SpriteBackground, AHoleInTheFigureIsFound) {
  tools::IndexedPicture sprite(5, 5, 3);
  for (int y = 1; y < 4; ++y)
    for (int x = 1; x < 4; ++x) sprite.at(x, y) = 0;
  EXPECT_EQ(enclosedBackground(sprite), 0);
  // The centre's four neighbours are all 0, so the fill from the 16 border pixels cannot reach it.
  sprite.at(2, 2) = 3;
  EXPECT_EQ(enclosedBackground(sprite), 1);
}

// The letter sheet: a to z, nine 16x16 glyphs to a row, each with ink in it.
TEST(LetterSheet, HoldsEveryLetterWhereTheGameLooks) {
  for (const char* episode : {"lq3", "lq2"}) {
    const std::string path = std::string(LQ_CONTENT_DIR) + "/" + episode + "/main/font.lq.txt";
    const tools::IndexedPicture sheet = tools::parsePixelArt(path, tools::readWholeFile(path));
    // Fatal, because the glyph loops below read up to pixel (143, 47).
    ASSERT_EQ(sheet.width, 144) << episode;
    ASSERT_EQ(sheet.height, 48) << episode;
    const std::uint8_t background = sheet.at(0, 0);
    for (int letter = 0; letter < 26; ++letter) {
      int ink = 0;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ink += sheet.at(16 * (letter % 9) + x, 16 * (letter / 9) + y) != background;
      EXPECT_GT(ink, 20) << episode << ": letter " << static_cast<char>('a' + letter);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Content, Sprites,
                         testing::Values(SpriteKind{"hero0_", 24, 32, 26}, SpriteKind{"hero1_", 24, 32, 26},
                                         SpriteKind{"murkle", 24, 24, 16}),
                         [](const testing::TestParamInfo<SpriteKind>& info) {
                           // "hero0_" becomes "hero0"; "murkle" has no underscore, so find gives
                           // npos and substr keeps it whole.
                           return info.param.prefix.substr(0, info.param.prefix.find('_'));
                         });

}  // namespace
