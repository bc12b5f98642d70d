/*
 * Builds levels whose pixels follow from formulas, then checks drawn frames against the same
 * formulas. SetUp packs a tile sheet and a backdrop into the library file; loadPlan turns a plan
 * into level text, compiles and loads it, and paints pages 5 and 4 directly. Once a frame is
 * drawn, the mismatch functions work out each pixel anew from the stored plan and the current
 * scroll position. A plan must therefore be loaded first, and a changed formula moves both the
 * picture and what is expected of it.
 */
#include "render_fixture.h"

#include <sstream>

#include "kits/graphics/graphics.h"
#include "kits/graphics/library_writer.h"
#include "kits/graphics/pcx_encode.h"
#include "level_source.h"
#include "levels/level_loader.h"
#include "platform/display.h"
#include "play/game_loop.h"
#include "records/hero_state.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "world/render_frame.h"

namespace {

constexpr char kKeys[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijk";  // one key per tile value 0-36

gfx::PictureColours egaColours() {
  gfx::PictureColours colours{};
  // Colours 0 to 7 keep their number and 8 to 15 add the three intensity bits, so 9 becomes 0x39.
  for (int i = 0; i < 16; ++i) colours[i] = pc::egaColour(static_cast<uint8_t>((i & 8 ? 0x38 : 0) | (i & 7)));
  return colours;
}

std::vector<uint8_t> picture(int (*colourAt)(int x, int y)) {
  std::vector<uint8_t> pixels(320 * 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) pixels[y * 320 + x] = static_cast<uint8_t>(colourAt(x, y));
  return gfx::encodePcx(320, 200, pixels.data(), egaColours());
}

void list(std::ostringstream& out, const char* name, const std::vector<std::pair<int, int>>& spots) {
  if (spots.empty()) return;
  out << name;
  for (auto [column, row] : spots) out << ' ' << column << ' ' << row;
  out << '\n';
}

// The static sheet: a status frame of its own colours, the exit picture and
// the question mark where the game takes them.
void paintStaticSheet() {
  gfx::setActivePage(5);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) gfx::putPixel(x, y, (x / 8 + y / 8) % 3 + 4);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 32; ++x) gfx::putPixel(16 + x, 33 + y, exitPixel(x, y));
  gfx::setFillStyle(gfx::kSolid, kQuestionColour);
  gfx::drawRect(208, 40, 231, 63, gfx::kFill);
}

void paintWordArt() {
  gfx::setActivePage(4);
  for (int p = 0; p < 7; ++p)
    for (int f = 0; f < 2; ++f) {
      gfx::setFillStyle(gfx::kSolid, pictureColour(p, f));
      gfx::drawRect(24 * p, 24 * f, 24 * p + 23, 24 * f + 23, gfx::kFill);
    }
  gfx::setFillStyle(gfx::kSolid, 15);
  for (int w = 0; w < 7; ++w) {
    // The boxes are 72 by 18 pixels, two to a row from x 168, so box 3 begins at (240,18).
    const int x = 168 + 72 * (w % 2), y = 18 * (w / 2);
    gfx::drawRect(x, y, x + 71, y + 17, gfx::kFill);
    gfx::putPixel(x, y, w);
  }
}

}  // namespace

// Tile (10,4) is 50 mod 37, which is 13; at (1,5) the first sum is 11, so there is no tile.
int planTile(int column, int row) { return (column + 2 * row) % 11 == 0 ? 255 : (3 * column + 5 * row) % 37; }

// Blocks of 4 by 4 pixels in colours 1 to 15, never 0. Value 7 at (12,8) sums to 16, which wraps
// to 1 and gives colour 2.
int sheetPixel(int value, int x, int y) { return 1 + (value + x / 4 + 3 * (y / 4)) % 15; }

int backdropPixel(int x, int y) { return (x / 5 + y / 7) % 16; }

int exitPixel(int x, int y) { return 1 + (x / 8 + 4 * (y / 8)) % 15; }

std::string levelSource(const LevelPlan& plan) {
  std::ostringstream out;
  out << "sheet 1\nbackdrop " << (plan.backdrop ? 1 : 0) << "\nbackground ";
  if (plan.background < 16)
    out << plan.background << '\n';
  else
    out << "none\n";
  out << "hero " << plan.heroColumn << ' ' << plan.heroRow << "\nexit " << plan.exitColumn << ' ' << plan.exitRow
      << "\nmurkle 60 44  64 44  68 44\n";
  std::vector<std::pair<int, int>> frames = plan.frames, letters = plan.letters;
  // By default the pieces lie near the bottom right corner: in 40 by 25 tiles, the frames take
  // cells 50 to 74 of row 44 and the letters tiles 32 to 38 of row 24.
  if (frames.empty())
    for (int k = 0; k < 7; ++k) frames.push_back({2 * plan.width - 30 + 4 * k, 2 * plan.height - 6});
  if (letters.empty())
    for (int k = 0; k < 7; ++k) letters.push_back({plan.width - 8 + k, plan.height - 1});
  out << "frame";
  // A plan brings either no frames or seven, since entries 0 to 6 are read here.
  for (int k = 0; k < 7; ++k) out << ' ' << k << ' ' << frames[k].first << ' ' << frames[k].second;
  out << '\n';
  list(out, "letter", letters);
  list(out, "animated", plan.animated);
  list(out, "front", plan.front);
  out << "tile . none ....\n";
  for (int v = 0; v < 37; ++v) out << "tile " << kKeys[v] << ' ' << v << " ....\n";
  out << "map\n";
  for (int row = 0; row < plan.height; ++row) {
    for (int column = 0; column < plan.width; ++column) {
      const int value = planTile(column, row);
      out << (value == 255 ? '.' : kKeys[value]);
    }
    out << '\n';
  }
  return out.str();
}

void solidSprite(SpriteCut& sprite, int width, int height, int colour) {
  gfx::createBuffer(sprite.picture, width, height);
  gfx::clearBuffer(sprite.picture, colour);
  gfx::createBuffer(sprite.mask, width, height);  // all 0: nothing of the page shows through
  sprite.width = static_cast<int16_t>(width);
  sprite.height = static_cast<int16_t>(height);
}

void RenderTest::SetUp() {
  LevelTest::SetUp();
  std::vector<uint8_t> bytes;
  std::string error;
  // The squares lie twenty to a row, so value 36 is at column 16 of row 1. The eight lines below
  // the twelve rows are 0.
  ASSERT_TRUE(gfx::writeLibrary({{"back1.lq", picture([](int x, int y) {
                                    return x >= 320 || y >= 192 ? 0
                                                                : sheetPixel(x / 16 + 20 * (y / 16), x % 16, y % 16);
                                  })},
                                 {"drop1.lq", picture(backdropPixel)}},
                                bytes, error))
      << error;
  writeFile("lq3.1", bytes);
  gfx::closeLibrary(mainLibrary);
  ASSERT_EQ(gfx::openLibrary(gfx::kLibraryFileMode, "lq3.1", mainLibrary, nullptr, 0), 0);
}

void RenderTest::loadPlan(const LevelPlan& levelPlan) {
  plan = levelPlan;
  writeLevel(0, tools::parseLevelSource("test.level", levelSource(plan)));
  levelIndex = 0;
  // No level has index -1, so the level 0 just written is not taken for one already loaded.
  loadedLevel = -1;
  loadLevel();
  paintStaticSheet();
  paintWordArt();
  murkleCount = 0;
  drawnPage = 0;
}

void RenderTest::frameWithHeroAt(int x, int y) {
  heroX = static_cast<int16_t>(x);
  heroY = static_cast<int16_t>(y);
  renderFrame();
}

int RenderTest::levelPixel(int x, int y) const {
  // The play window starts at (16,32) and scrolls in cells of 8 pixels, two to a tile. With the
  // scroll at 3,5 the screen point (30,40) is level point (38,48), which is pixel (6,0) of tile
  // (2,3).
  const int levelX = 8 * scrollX + x - 16, levelY = 8 * scrollY + y - 32;
  const int value = planTile(levelX / 16, levelY / 16);
  if (value != 255) return sheetPixel(value, levelX % 16, levelY % 16);
  // The backdrop is read at screen coordinates, so it stands still while the level scrolls.
  return plan.backdrop ? backdropPixel(x, y) : plan.background;
}

std::string RenderTest::frameMismatch(int page, const std::function<int(int, int)>& overlay) const {
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) {
      const bool window = x >= 16 && x <= 303 && y >= 32 && y <= 183;
      // A negative value means that no colour is settled yet: outside the window page 5 decides,
      // inside it the overlay if it gives a colour, and otherwise the level.
      int expected = window ? -1 : pagePixel(5, x, y);
      if (window && overlay) expected = overlay(x, y);
      if (expected < 0) expected = levelPixel(x, y);
      const int actual = pagePixel(page, x, y);
      if (actual != expected) {
        std::ostringstream out;
        out << "page " << page << " at (" << x << "," << y << "): " << actual << ", not " << expected << " (view "
            << scrollX << "," << scrollY << ")";
        return out.str();
      }
    }
  return "";
}

std::string RenderTest::backgroundMismatch() const {
  for (int y = 32; y <= 183; ++y)
    for (int x = 16; x <= 303; ++x)
      if (pagePixel(2, x, y) != levelPixel(x, y)) {
        std::ostringstream out;
        out << "page 2 at (" << x << "," << y << "): " << pagePixel(2, x, y) << ", not " << levelPixel(x, y)
            << " (view " << scrollX << "," << scrollY << ")";
        return out.str();
      }
  return "";
}
